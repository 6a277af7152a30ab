#pragma once

// The device's IP address, as the world sees it or else as the device does.

#include "base/json/json.h"
#include "engine/scene/routine.h"

namespace Brask {

enum class ADDRESSFAM { IPv4, IPv6 };

namespace IPManager {

/// Sets "ip" in `record`, which must outlive the routine. `ipUrl` answers with its caller's address.
Routine GetIp(std::string ipUrl, Json* record);
/// The last address of that family on any interface, but for 127.0.0.1. Empty when there is none.
std::string GetIP(ADDRESSFAM family);

} // namespace IPManager
} // namespace Brask
