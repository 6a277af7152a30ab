#pragma once

// The machine that the game runs on.

#include <cstdint>
#include <string>

namespace DeviceInfo {

/// Such as "Linux x86_64".
std::string model();
/// 32 hexadecimal digits that stay the same on this machine. They are the game's own: no other program can match them.
std::string uniqueIdentifier();

/// The process's memory, in bytes.
struct Memory {
    int64_t reserved = 0;  ///< At its peak.
    int64_t allocated = 0; ///< Resident now.
    int64_t heapSize = 0, heapUsed = 0;
};
Memory memory();

} // namespace DeviceInfo
