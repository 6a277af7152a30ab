#include "engine/assets/package.h"

#include "base/text.h"

#include <zip.h>

#include <stdexcept>

Package::Package(std::string path) : m_Path(std::move(path)) {
    int error = 0;
    zip* archive = zip_open(m_Path.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("the game's content is " + std::string(error == ZIP_ER_NOENT ? "missing" : "damaged") +
                                 ": " + m_Path);
    m_Archive.reset(archive, zip_discard);

    zip_stat_t status;
    for (size_t index = 0; zip_stat_index(archive, index, 0, &status) == 0; ++index) {
        const std::string name = status.name;
        if (name.ends_with('/')) continue;
        m_Names.push_back(name);
        m_Entries.emplace(ToLower(name), Entry{index, status.size});
    }
}

bool Package::Contains(const std::string& entry) const {
    return m_Entries.contains(ToLower(entry));
}

const Package::Entry& Package::Find(const std::string& entry) const {
    const auto found = m_Entries.find(ToLower(entry));
    if (found == m_Entries.end()) throw std::runtime_error(m_Path + " has no " + entry);
    return found->second;
}

std::string Package::Read(const std::string& entry) const {
    return Read(entry, 0, Find(entry).size);
}

std::string Package::Read(const std::string& entry, size_t offset, size_t size) const {
    const Entry& found = Find(entry);
    if (offset <= found.size && size <= found.size - offset) {
        const std::lock_guard lock(m_Mutex);
        const bool whole = size == found.size;
        const File opened = whole ? Open(found) : File(nullptr, zip_fclose);
        zip_file* const file = whole ? opened.get() : OpenForParts(found);
        std::string bytes(size, '\0');
        char beyond = 0;
        // Reading past the end is what makes the library compare the checksum of a whole entry.
        if (file && (whole || zip_fseek(file, static_cast<zip_int64_t>(offset), SEEK_SET) == 0) &&
            zip_fread(file, bytes.data(), size) == std::ssize(bytes) && (!whole || zip_fread(file, &beyond, 1) == 0))
            return bytes;
    }
    throw std::runtime_error("the game's content is damaged: " + entry + " in " + m_Path);
}

Package::File Package::Open(const Entry& entry) const {
    return File(zip_fopen_index(m_Archive.get(), entry.index, 0), zip_fclose);
}

zip_file* Package::OpenForParts(const Entry& entry) const {
    File& file = m_OpenForParts.try_emplace(entry.index, nullptr, zip_fclose).first->second;
    if (!file) file = Open(entry);
    return file.get();
}
