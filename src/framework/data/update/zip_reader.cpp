#include "framework/data/update/zip_reader.h"

#include "framework/data/files/file_path.h"

#include <zip.h>

#include <array>
#include <fstream>

namespace Brask {

namespace fs = std::filesystem;

float ZipProgress::fraction() const {
    const bool isSingle = entries == 1;
    const int64_t done = isSingle ? processedBytes : finishedEntries, all = isSingle ? entryBytes : entries;
    return all < 0 ? 0 : all == 0 ? 1 : static_cast<float>(done) / static_cast<float>(all);
}

ZipReader::ZipReader(zip* archive) : m_Archive(archive, zip_discard) {
    if (!archive) throw std::runtime_error("Not a readable zip archive");
}

ZipReader ZipReader::OfFile(const std::string& path) {
    return ZipReader(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
}

ZipReader ZipReader::OfBytes(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!archive) zip_source_free(source);
    return ZipReader(archive);
}

std::string ZipReader::NameOf(int64_t index) const {
    const char* name = zip_get_name(m_Archive.get(), index, 0);
    if (!name) throw std::runtime_error(zip_strerror(m_Archive.get()));
    return name;
}

void ZipReader::Read(int64_t index, const std::function<void(std::string_view)>& sink) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Archive.get(), index, 0),
                                                                  zip_fclose);
    if (!file) throw std::runtime_error(zip_strerror(m_Archive.get()));
    std::array<char, 1 << 16> block;
    while (const int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) throw std::runtime_error(zip_file_strerror(file.get()));
        sink({block.data(), static_cast<size_t>(count)});
    }
}

std::string ZipReader::ReadFirstEntry() const {
    std::string bytes;
    Read(0, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

void ZipReader::ExtractTo(const fs::path& folder, ZipProgress& progress, const std::stop_token& stop) const {
    const int64_t count = progress.entries = zip_get_num_entries(m_Archive.get(), 0);
    for (int64_t index = 0; index < count; ++index) {
        if (!FilePath::StaysInsideFolder(NameOf(index)))
            throw std::runtime_error("Unsafe entry name: " + NameOf(index));
    }
    for (int64_t index = 0; index < count; ++index, ++progress.finishedEntries) {
        const fs::path path = folder / NameOf(index);
        fs::create_directories(path.parent_path());
        if (path.has_filename()) ExtractFile(index, path, progress, stop);
    }
}

// By way of another name, since half a file would hide the shipped one.
void ZipReader::ExtractFile(int64_t index, const fs::path& path, ZipProgress& progress,
                            const std::stop_token& stop) const {
    zip_stat_t entry{};
    zip_stat_index(m_Archive.get(), index, 0, &entry);
    progress.processedBytes = 0;
    progress.entryBytes = static_cast<int64_t>(entry.size);

    const fs::path part = path.string() + ".temp";
    try {
        std::ofstream out(part, std::ios::binary);
        out.exceptions(std::ios::failbit | std::ios::badbit);
        Read(index, [&](std::string_view piece) {
            if (stop.stop_requested()) throw std::runtime_error("Stopped");
            out << piece;
            progress.processedBytes += std::ssize(piece);
        });
        out.close();
        fs::rename(part, path);
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(part, ignored);
        throw;
    }
}

} // namespace Brask
