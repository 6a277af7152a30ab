#include "device/device.h"

#include "device/ads/ad_networks.h"
#include "device/android/android_system.h"
#include "device/overlay.h"
#include "device/platform/platform_sdks.h"
#include "engine/scene/component_registry.h"

void Device::RegisterComponents() {
    ComponentRegistry::Add<Overlay>();
}

void Device::Install() {
    InstallAndroidSystem();
    InstallPlatformSdks();
    InstallAdMediation();
    InstallAdExchange();
    InstallSplashSdk();
}
