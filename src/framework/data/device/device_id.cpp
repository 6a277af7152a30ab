/*
 * Asks Android's secure settings for the device's id and joins its encoded form to the engine's
 * identifier; an exception during the read is logged and does not reach the caller of `Get`.
 */
#include "framework/data/device/device_id.h"

#include "base/console.h"
#include "engine/bridge/android.h"
#include "framework/runtime/save/encrypt_util.h"

namespace Brask::DeviceID {
namespace {

std::string ReadAndroidId() try {
    const auto resolver = Android::CurrentActivity().Call<AndroidObject>("getContentResolver");
    const auto id =
        Android::Class("android.provider.Settings$Secure").Call<AndroidValue>("getString", resolver, "android_id");
    // Thrown to this function's own handler, so a null id is logged and ends like a failed call.
    if (id.IsNull()) throw AndroidError("The device has no android_id");
    return id.As<std::string>();
} catch (const std::exception& exception) {
    Console::Error(exception.what());
    return {};
}

} // namespace

std::string Get() {
    const std::string encoded = EncryptUtil::Base64Encrypt(ReadAndroidId());
    return (encoded.empty() ? "android" : encoded) + "_" + DeviceInfo::uniqueIdentifier();
}

} // namespace Brask::DeviceID
