#pragma once

// The 32-bit hash that names save files and cached pictures. Files on players' disks depend on it: it never changes.

#include <cstdint>
#include <string_view>

namespace Brask {

int32_t StringHash(std::string_view text);

} // namespace Brask
