/*
 * Opens a zip archive once and serves its entries by name. The constructor lists the archive and
 * notes a checked size for each file entry, and nothing changes that table afterwards. Reads look
 * an entry up there, refuse an implausible size before allocating for it, and then take the mutex,
 * because they share one libzip handle. A whole read opens the entry afresh, while a partial read
 * seeks in a handle that is kept open.
 */
#include "engine/assets/package.h"

#include "base/text.h"

#include <zip.h>

#include <array>
#include <filesystem>
#include <stdexcept>

namespace {

/// Deflate never makes a byte stand for more than this many.
constexpr uint64_t MAX_DEFLATE_RATIO = 1032;
// Marks a bad entry, so a real size has to be below it.
constexpr size_t NOT_PLAUSIBLE = SIZE_MAX;

/// The size that an entry declares, or `NOT_PLAUSIBLE` when the archive's own length cannot hold that much.
size_t PlausibleSize(const zip_stat_t& status, uint64_t archiveBytes) {
    const bool stored = status.comp_method == ZIP_CM_STORE;
    // Stored bytes must match one for one. For deflate, 10 compressed bytes may declare 10,320
    // bytes, and dividing instead of multiplying keeps a huge declared size from overflowing.
    const bool fits =
        status.comp_size <= archiveBytes &&
        (stored ? status.size == status.comp_size : status.size / MAX_DEFLATE_RATIO <= status.comp_size) &&
        status.size < NOT_PLAUSIBLE;
    return fits ? static_cast<size_t>(status.size) : NOT_PLAUSIBLE;
}

} // namespace

Package::Package(std::string path) : m_Path(std::move(path)) {
    int error = 0;
    zip* archive = zip_open(m_Path.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("the game's content is " + std::string(error == ZIP_ER_NOENT ? "missing" : "damaged") +
                                 ": " + m_Path);
    // The archive is only read, so it is let go with `zip_discard`, which writes nothing back.
    m_Archive.reset(archive, zip_discard);

    const uint64_t archiveBytes = std::filesystem::file_size(m_Path);
    zip_stat_t status;
    for (size_t index = 0; zip_stat_index(archive, index, 0, &status) == 0; ++index) {
        const std::string name = status.name;
        // Folders are skipped but still use up an index, so a position in `m_Names` is not the
        // archive's index.
        if (name.ends_with('/')) continue;
        m_Names.push_back(name);
        // When two names differ only in case, `emplace` keeps the first, though `m_Names` lists
        // both.
        m_Entries.emplace(ToLower(name), Entry{index, PlausibleSize(status, archiveBytes)});
    }
}

bool Package::Contains(const std::string& entry) const {
    return m_Entries.contains(ToLower(entry));
}

// The reference stays valid without the lock, since the map is filled only in the constructor.
const Package::Entry& Package::Find(const std::string& entry) const {
    const auto found = m_Entries.find(ToLower(entry));
    if (found == m_Entries.end()) throw std::runtime_error(m_Path + " has no " + entry);
    return found->second;
}

std::string Package::Read(const std::string& entry) const {
    const Entry& found = Find(entry);
    if (found.size != NOT_PLAUSIBLE) {
        const std::lock_guard lock(m_Mutex);
        // Declared after the lock, so the entry is closed before the mutex is released.
        const File file = Open(found);
        // The bytes grow as they really come, whatever the entry declares; reading to the end checks the checksum.
        std::string bytes;
        std::array<char, 1 << 16> block;
        zip_int64_t count = 0;
        // The `<=` asks for one more block after the declared size is reached. That read returns 0
        // at a proper end, a negative count on an error, or surplus bytes that stop the loop.
        while (file && bytes.size() <= found.size && (count = zip_fread(file.get(), block.data(), block.size())) > 0)
            bytes.append(block.data(), static_cast<size_t>(count));
        if (file && count == 0 && bytes.size() == found.size) return bytes;
    }
    throw Damaged(entry);
}

std::string Package::Read(const std::string& entry, size_t offset, size_t size) const {
    const Entry& found = Find(entry);
    // `offset` is compared first so that the subtraction cannot wrap. In an entry of 100 bytes,
    // offset 90 with size 20 fails, as only 10 are left.
    if (found.size != NOT_PLAUSIBLE && offset <= found.size && size <= found.size - offset) {
        // This must come before the lock: the other `Read` takes the same mutex, which is not
        // recursive.
        if (size == found.size) return Read(entry);
        const std::lock_guard lock(m_Mutex);
        zip_file* const file = OpenForParts(found);
        std::string bytes(size, '\0');
        if (file && zip_fseek(file, static_cast<zip_int64_t>(offset), SEEK_SET) == 0 &&
            zip_fread(file, bytes.data(), size) == std::ssize(bytes))
            return bytes;
    }
    throw Damaged(entry);
}

size_t Package::SizeOf(const std::string& entry) const {
    const Entry& found = Find(entry);
    if (found.size == NOT_PLAUSIBLE) throw Damaged(entry);
    return found.size;
}

// Builds the error without throwing it; the callers throw.
std::runtime_error Package::Damaged(const std::string& entry) const {
    return std::runtime_error("the game's content is damaged: " + entry + " in " + m_Path);
}

Package::File Package::Open(const Entry& entry) const {
    return File(zip_fopen_index(m_Archive.get(), entry.index, 0), zip_fclose);
}

// Call with `m_Mutex` held, as this changes the map. The map keeps ownership of the result. A
// failed open leaves null there, and the next call tries again.
zip_file* Package::OpenForParts(const Entry& entry) const {
    File& file = m_OpenForParts.try_emplace(entry.index, nullptr, zip_fclose).first->second;
    if (!file) file = Open(entry);
    return file.get();
}
