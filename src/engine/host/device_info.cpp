/*
 * Describes the machine and the process from what the kernel, /etc and the C library's allocator
 * report.
 */
#include "engine/host/device_info.h"

#include "base/crypto/crypto.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/application.h"

#include <malloc.h>
#include <sys/utsname.h>

namespace DeviceInfo {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

/// A line such as "VmRSS: 1234 kB" of the kernel's report, in bytes.
int64_t Figure(const std::vector<std::string>& words, std::string_view label) {
    // The number is the word after its label: "VmRSS: 1234 kB" gives 1234 * 1024 = 1263616. A
    // missing label or an unreadable number gives 0.
    const auto found = std::ranges::find(words, label);
    return words.end() - found > 1 ? TryParseLong(found[1]).value_or(0) * 1024 : 0;
}

} // namespace

std::string model() {
    return std::string(System().sysname) + " " + System().machine;
}

std::string uniqueIdentifier() {
    // Without a machine id the host name stands in, and the identifier then changes when the
    // machine is renamed.
    const std::string machine = Files::ReadIfPresent("/etc/machine-id").value_or(System().nodename);
    return ToLower(Crypto::ToHex(Crypto::Hmac(Crypto::Digest::Sha256, Application::IDENTIFIER, machine).substr(0, 16)));
}

Memory memory() {
    const std::vector<std::string> status = Words(Files::ReadIfPresent("/proc/self/status").value_or(""));
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that the allocator maps directly are counted apart from its arena, so they are added
    // to both figures.
    return {Figure(status, "VmHWM:"), Figure(status, "VmRSS:"), static_cast<int64_t>(heap.arena + heap.hblkhd),
            static_cast<int64_t>(heap.uordblks + heap.hblkhd)};
}

} // namespace DeviceInfo
