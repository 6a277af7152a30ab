#include "device/ads/ad_networks.h"
#include "device/stand_in.h"

namespace Device {

void InstallSplashSdk() {
    // A desktop has no splash activities, so there is nothing to show and no lifecycle to report.
    const AndroidObject sdk = Android::Define("com.kelvad.splash.SplashSdk");
    sdk.On(Android::CONSTRUCTOR, [] { return Android::Class("com.kelvad.splash.SplashSdk"); });
    Accept<AndroidObject, String>(sdk, {"initWithConfig", "handleIfNeeded"});
    Accept<AndroidObject>(sdk, {"setOnSplashClickedListener"});
    Accept<>(sdk, {"resetHandle"});
    Accept<AndroidObject>(Android::CurrentActivity().Call<AndroidObject>("getApplication"),
                          {"registerActivityLifecycleCallbacks"});
}

} // namespace Device
