// The zip archive beside the program that holds all of the game's content. Any thread may read it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;
struct zip_file;

class Package {
public:
    /// Throws, with a line fit for the player, when the file is missing or is not an archive.
    explicit Package(std::string path);

    const std::string& path() const { return m_Path; }
    /// How an entry is named where a path is wanted.
    std::string PathOf(const std::string& entry) const { return m_Path + "/!/" + entry; }
    /// The file entries, in the archive's order.
    const std::vector<std::string>& entries() const { return m_Names; }

    /// Names match without regard to case.
    bool Contains(const std::string& entry) const;
    /// Throws when the entry is missing or damaged, or declares more than the archive can hold.
    std::string Read(const std::string& entry) const;
    /// A part of an entry that is stored uncompressed. The whole entry is read as above.
    std::string Read(const std::string& entry, size_t offset, size_t size) const;
    /// The length of an entry. Throws as `Read` does.
    size_t SizeOf(const std::string& entry) const;

private:
    struct Entry {
        size_t index, size; ///< The size is SIZE_MAX for an entry that declares more than the archive can hold.
    };

    using File = std::unique_ptr<zip_file, int (*)(zip_file*)>;

    const Entry& Find(const std::string& entry) const;
    std::runtime_error Damaged(const std::string& entry) const;
    File Open(const Entry& entry) const;
    /// Opening an entry costs more than reading a small part of it, so each entry that parts are read from stays open.
    zip_file* OpenForParts(const Entry& entry) const;

    std::string m_Path;
    std::shared_ptr<zip> m_Archive;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Names;
    std::map<std::string, Entry> m_Entries;        ///< By lower-case name.
    mutable std::map<size_t, File> m_OpenForParts; ///< By index; closed before the archive.
};
