/*
 * Takes the game's sharing, store, rating and support calls, plays a game center where requests
 * succeed, and supplies the phone's identity. Sharing has no visible effect, while the game center
 * answers its callbacks with true in a later frame. Android itself must be installed before,
 * because a method is added to the current activity at once.
 */
#include "device/platform/platform_sdks.h"
#include "device/stand_in.h"
#include "engine/host/device_info.h"

namespace Device {
namespace {

using Activity = AndroidObject;

void InstallSharing() {
    // One intent serves every construction, which works because its methods keep nothing.
    // "createChooser" gives back its target, so "startActivity" gets an intent with or without a
    // chooser.
    const AndroidObject intent = AndroidObject::Implement("android.content.Intent");
    Accept<String>(intent, {"setAction", "setType"});
    Accept<String, String>(intent, {"putExtra"});
    Android::Define(intent.className())
        .Set("ACTION_SEND", "android.intent.action.SEND")
        .Set("EXTRA_SUBJECT", "android.intent.extra.SUBJECT")
        .Set("EXTRA_TEXT", "android.intent.extra.TEXT")
        .On(Android::CONSTRUCTOR, [intent] { return intent; })
        .On("createChooser", [](const AndroidObject& target, const String& /*title*/) { return target; });
    Accept<AndroidObject>(Android::CurrentActivity(), {"startActivity"});

    const AndroidObject share = Android::Define("com.corb.share.AndroidShare");
    Accept<Activity, String, String, String>(share, {"shareText"});
    Accept<Activity, String, String>(share, {"sharePicture"});
    Accept<Activity, String>(Android::Define("com.corb.share.MarketHelper"), {"openMarket"});
}

void InstallIosPlugins() {
    const AndroidObject center = Android::Define("Brask.GameCenter");
    const auto isAuthenticated = std::make_shared<bool>(false);
    center.On("hasLocalPlayer", [] { return true; })
        .On("isAuthenticated", [isAuthenticated] { return *isAuthenticated; })
        .On("authenticate",
            [isAuthenticated](const AndroidObject& callback) {
                // Posted before the answer, so a callback that asks "isAuthenticated" already sees
                // true; until then it stays false.
                Android::Post([isAuthenticated] { *isAuthenticated = true; });
                Answer(callback, "onResult", true);
            })
        .On("reportScore",
            [](int64_t, const String&, const AndroidObject& callback) { Answer(callback, "onResult", true); })
        .On("reportProgress",
            [](const String&, double, const AndroidObject& callback) { Answer(callback, "onResult", true); });
    Accept<>(center, {"showLeaderboard", "showAchievements"});

    const AndroidObject rate = Android::Define("Brask.RatePlugin");
    rate.On("Brask_Rate_IsInSandbox", [] { return true; });
    Accept<>(rate, {"Brask_Rate_RequestReview"});
}

} // namespace

void InstallSocial() {
    InstallSharing();
    InstallIosPlugins();
    Accept<Activity, String, String, String, String>(Android::Define("com.moxhaven.sdk.SupportHelper"),
                                                     {"SetSdkConstValue"});

    const AndroidObject telephony = AndroidObject::Implement("android.telephony.TelephonyManager");
    // The function itself becomes the method, so the identifier is asked for at each call.
    telephony.On("getDeviceId", DeviceInfo::uniqueIdentifier);
    // The game gets there in two steps: TELEPHONY_SERVICE gives "phone", and asking for the system
    // service "phone" finds the field of that name. The two texts must stay equal.
    Android::Define("android.content.Context").Set("TELEPHONY_SERVICE", "phone").Set("phone", telephony);
}

} // namespace Device
