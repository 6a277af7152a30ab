// Reads a zip archive that may be hostile. Every failure throws.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

struct zip;

namespace Brask {

/// How far an extraction has come, for another thread to read.
struct ZipProgress {
    /// By bytes when there is one entry, else by entries.
    float fraction() const;

    std::atomic<int64_t> entries = -1, finishedEntries = 0;
    std::atomic<int64_t> entryBytes = -1, processedBytes = 0;
};

class ZipReader {
public:
    static ZipReader OfFile(const std::string& path);
    /// The bytes must outlive the reader.
    static ZipReader OfBytes(std::string_view bytes);

    /// Writes nothing when any entry's name leads out of the folder. A link comes out as a plain file.
    void ExtractTo(const std::filesystem::path& folder, ZipProgress& progress, const std::stop_token& stop = {}) const;
    std::string ReadFirstEntry() const;

private:
    explicit ZipReader(zip* archive);

    std::string NameOf(int64_t index) const;
    void Read(int64_t index, const std::function<void(std::string_view piece)>& sink) const;
    void ExtractFile(int64_t index, const std::filesystem::path& path, ZipProgress& progress,
                     const std::stop_token& stop) const;

    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
};

} // namespace Brask
