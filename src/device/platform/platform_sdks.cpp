#include "device/platform/platform_sdks.h"

#include "device/stand_in.h"

namespace Device {

void InstallPlatformSdks() {
    InstallPrivacy();
    InstallAnalytics();
    InstallPush();
    InstallSocial();
    InstallAccounts();
    InstallInterScenes();
    SetChannel("desktop");
}

void SetChannel(const String& channel) {
    constexpr const char* READER = "com.moxhaven.sdk.ChannelReader";
    Android::Define(READER)
        .On(Android::CONSTRUCTOR, [] { return AndroidObject::Implement(READER); })
        .On("getChannel", [](const AndroidObject& /*activity*/) { return ""; });
    // The lambda holds its own copy, because the reference may be gone when the game asks.
    Android::Define("com.kelvad.mediation.ConfigHelper").On("getChannel", [channel] { return channel; });
}

} // namespace Device
