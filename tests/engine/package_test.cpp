/*
 * Writes zip archives whose headers claim a wrong size for their one entry, and checks that
 * reading them fails without using much memory. The archive is made by libzip, then its bytes are
 * patched and written back, since the library itself would write true sizes. An archive with
 * honest sizes must still be read, whole and in part.
 */
#include "base/files.h"
#include "engine/assets/package.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

namespace {

constexpr std::string_view kText = "the sect's gate opens at dawn";

// The highest use so far, in kilobytes on Linux. It never falls, so even memory taken briefly and
// given back is seen.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Writes an archive of one entry, then makes each of its headers declare `declared` bytes, compressed or not.
std::string ArchiveDeclaring(const std::string& path, bool stored, uint32_t declared) {
    zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The last 0 leaves the text with its owner; closing the archive reads it, so it must live
    // until then.
    zip_source_t* source = zip_source_buffer(archive, kText.data(), kText.size(), 0);
    const zip_int64_t index = zip_file_add(archive, "gate.txt", source, 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    if (zip_close(archive) != 0) throw std::runtime_error(zip_strerror(archive));

    std::string bytes = Files::Read(path);
    // Sizes lie in the header as four bytes, the lowest first. A stored entry has equal sizes, so
    // both are changed to keep them in agreement; for a compressed one the true compressed size
    // stays.
    const auto patch = [&](std::string_view signature, size_t sizeAt, size_t compressedAt) {
        const size_t header = bytes.find(signature);
        for (size_t at : {sizeAt, stored ? compressedAt : sizeAt})
            for (int shift = 0; shift < 32; shift += 8)
                bytes[header + at + static_cast<size_t>(shift / 8)] = static_cast<char>(declared >> shift);
    };
    // The entry's own header and its record in the central directory hold the sizes at different
    // places.
    patch("PK\3\4", 22, 18);
    patch("PK\1\2", 24, 20);
    Files::WriteSafely(path, bytes);
    return path;
}

TEST(PackageTest, AnEntryIsNeverGivenMoreRoomThanTheArchiveHolds) {
    const TemporaryFolder folder;
    const long before = PeakKilobytes();
    for (const bool stored : {true, false}) {
        // Almost 4 GB, 1 GB, and 30 bytes for a text of 29. The first is one below the value that
        // ZIP64 reserves.
        for (const uint32_t declared : {uint32_t{0xFFFFFFFE}, uint32_t{1 << 30}, uint32_t{kText.size() + 1}}) {
            const Package package(ArchiveDeclaring((folder.path() / "content.zip").string(), stored, declared));
            EXPECT_THROW(package.Read("gate.txt"), std::runtime_error) << stored << " " << declared;
            EXPECT_THROW(package.Read("gate.txt", 0, declared), std::runtime_error) << stored << " " << declared;
        }
        const Package honest(ArchiveDeclaring((folder.path() / "content.zip").string(), stored, kText.size()));
        EXPECT_EQ(honest.Read("gate.txt"), kText);
        if (stored) EXPECT_EQ(honest.Read("gate.txt", 4, 4), "sect");
    }
    // In kilobytes, so 64 MB: room for the claimed gigabyte may not even be touched.
    EXPECT_LT(PeakKilobytes() - before, 64 << 10);
}

} // namespace
