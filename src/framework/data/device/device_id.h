#pragma once

// Who the device is.

#include "engine/host/device_info.h"

namespace Brask::DeviceID {

/// The Base64 of Android's id, or "android" when it cannot be read, then "_" and the engine's identifier.
std::string Get();

} // namespace Brask::DeviceID

namespace Brask::DeviceInfoHelper {

/// There is no advertising identifier here.
inline bool HasIDFA() {
    return false;
}
inline std::string GetIDFA() {
    return {};
}
inline std::string GetDeviceModel() {
    return DeviceInfo::model();
}
inline std::string GetUUID() {
    return DeviceInfo::uniqueIdentifier();
}

} // namespace Brask::DeviceInfoHelper
