/*
 * Maps a recipe to a file named by its digest, and runs the baker only when that file does not
 * exist. A Workbench locks the product while it is baked and gives the baker a folder beside it.
 * The finished file is then renamed into place, so a baker that throws leaves no half-written
 * product.
 */
#include "bake_cache.h"

#include "base/crypto/crypto.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Pack {
namespace {

/// A scratch folder that one baker holds at a time; another that wants the same file waits for it.
class Workbench {
public:
    explicit Workbench(const Path& product) : m_LockFile(product.string() + ".lock") {
        m_Lock = open(m_LockFile.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        flock(m_Lock, LOCK_EX);
        folder = fmt::format("{}.{}.work", product.string(), gettid());
        create_directories(folder);
    }
    Workbench(const Workbench&) = delete;
    ~Workbench() {
        // Errors are ignored because an exception leaving a destructor would end the program.
        std::error_code ignored;
        remove_all(folder, ignored);
        remove(m_LockFile, ignored);
        close(m_Lock);
    }

    Path folder;

private:
    Path m_LockFile;
    int m_Lock;
};

} // namespace

std::string Digest(std::string_view bytes) {
    return ToLower(Crypto::ToHex(Crypto::Hash(Crypto::Digest::Md5, bytes)));
}

Path BakeCache::DefaultFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return Path(cache) / "moxhaven";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/moxhaven";
    return std::filesystem::temp_directory_path() / "moxhaven-cache";
}

// Absolute, so that a later change of the working directory does not move the cache.
BakeCache::BakeCache(const Path& folder) : m_Folder(absolute(folder)) {
    create_directories(m_Folder);
}

Path BakeCache::Get(std::string_view recipe, std::string_view extension, const Baker& bake) const {
    Path product = m_Folder / Digest(recipe).append(extension);
    if (exists(product)) return product;
    const Workbench bench(product);
    // Asked again under the lock: another baker may have made the file while this one waited.
    if (!exists(product)) {
        const Path output = bench.folder / product.filename();
        bake(output);
        rename(output, product);
    }
    return product;
}

} // namespace Pack
