#include "base/files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Files {
namespace {

namespace fs = std::filesystem;

Delegate<int(WriteStep)> s_WriteFault;

[[noreturn]] void Fail(int error, std::string_view verb, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), "Cannot " + std::string(verb) + " " + path.string());
}

/// An open file, closed at the end of its scope.
struct Descriptor {
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    int number;
};

/// Makes one system call of a write, again when a signal interrupts it, and answers its result.
template <class Call>
auto Step(WriteStep step, const fs::path& path, Call call) {
    if (const int error = s_WriteFault(step)) Fail(error, "write", path);
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) Fail(errno, "write", path);
    }
}

void WriteAndSync(const fs::path& path, std::string_view bytes) {
    Descriptor file(Step(WriteStep::Open, path,
                         [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }));
    while (!bytes.empty()) {
        bytes.remove_prefix(
            Step(WriteStep::Write, path, [&] { return ::write(file.number, bytes.data(), bytes.size()); }));
    }
    Step(WriteStep::Sync, path, [&] { return ::fsync(file.number); });
    Step(WriteStep::Close, path, [&] { return ::close(std::exchange(file.number, -1)); });
}

/// Makes a rename survive a power cut. Not every file system can, and the new bytes are in place either way.
void SyncFolder(const fs::path& folder) {
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.number >= 0) ::fsync(opened.number);
}

} // namespace

std::optional<std::string> ReadIfPresent(const fs::path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.number < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail(errno, "read", path);
    }
    std::string bytes;
    std::array<char, 1 << 16> block;
    for (;;) {
        const ssize_t count = ::read(file.number, block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(block.data(), count);
        } else if (errno != EINTR) {
            Fail(errno, "read", path);
        }
    }
}

std::string Read(const fs::path& path) {
    if (std::optional<std::string> bytes = ReadIfPresent(path)) return *std::move(bytes);
    Fail(ENOENT, "read", path);
}

void WriteSafely(const fs::path& path, std::string_view bytes) {
    static std::atomic<unsigned> writes = 0;
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path temporary =
        path.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(++writes) + ".tmp";

    fs::create_directories(folder);
    try {
        WriteAndSync(temporary, bytes);
        Step(WriteStep::Rename, path, [&] { return ::rename(temporary.c_str(), path.c_str()); });
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

void RemoveUnfinishedWrites(const fs::path& path) {
    std::error_code noFolderYet;
    for (const fs::path& file : fs::directory_iterator(fs::absolute(path).parent_path(), noFolderYet)) {
        if (file.extension() == ".tmp" && file.stem().stem() == path.filename()) ::unlink(file.c_str());
    }
}

namespace {

fs::path FreeDamagedName(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = path.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(aside)) return aside;
    }
}

} // namespace

fs::path SetAside(const fs::path& path) {
    fs::path aside = FreeDamagedName(path);
    fs::rename(path, aside);
    return aside;
}

fs::path CopyAside(const fs::path& path) {
    fs::path aside = FreeDamagedName(path);
    WriteSafely(aside, Read(path));
    return aside;
}

void SetWriteFault(Delegate<int(WriteStep)> fault) {
    s_WriteFault = std::move(fault);
}

} // namespace Files
