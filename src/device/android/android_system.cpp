/*
 * Imitates the parts of Android that a game reaches through the bridge: activity, services,
 * display, clipboard, toasts and permissions. InstallAndroidSystem defines the classes, and their
 * handlers answer from the engine's screen, device and application state. Permissions have state
 * of their own, a map of those withheld, which WithholdPermission fills and a granted request
 * empties again.
 */
#include "device/android/android_system.h"

#include "base/console.h"
#include "engine/bridge/android.h"
#include "engine/host/application.h"
#include "engine/host/device_info.h"
#include "engine/render/screen.h"

#include <map>

namespace Device {
namespace {

// A name that is missing here is granted. An entry holds the answer that the next request will
// get, so even one with Granted counts as not granted until it is asked for.
std::map<std::string, PermissionAnswer> s_Withheld;

/// A desktop has nothing to shake: it takes the calls and stays still.
AndroidObject NewVibrator() {
    return AndroidObject::Implement("android.os.Vibrator")
        .On("vibrate", [] {})
        .On("vibrate", [](int64_t /*milliseconds*/) {})
        .On("vibrate", [](const AndroidArray& /*pattern*/, int /*repeat*/) {})
        .On("cancel", [] {});
}

// Fills in the object that the caller passes, as Android's getMetrics does. The screen is read on
// each call, so a resized window shows in the next one.
void FillMetrics(const AndroidObject& metrics) {
    const float dpi = Screen::dpi();
    metrics.Set("widthPixels", Screen::width()).Set("heightPixels", Screen::height());
    metrics.Set("densityDpi", static_cast<int>(dpi)).Set("xdpi", dpi).Set("ydpi", dpi);
    // Android takes 160 dpi as density 1, so a screen of 320 dpi has density 2.
    metrics.Set("density", dpi / 160).Set("scaledDensity", dpi / 160);
}

AndroidObject NewWindowManager() {
    const AndroidObject display = AndroidObject::Implement("android.view.Display").On("getMetrics", FillMetrics);
    return AndroidObject::Implement("android.view.WindowManager").On("getDefaultDisplay", [display] {
        return display;
    });
}

// Application and activity are both made here, so they answer these three calls alike.
AndroidObject NewContext(const char* className) {
    return AndroidObject::Implement(className)
        .On("getPackageName", [] { return Application::IDENTIFIER; })
        .On("getContentResolver", [] { return AndroidObject::Implement("android.content.ContentResolver"); })
        .On("getSystemService",
            [](const std::string& name) { return Android::Class("android.content.Context").Get<AndroidObject>(name); });
}

void InstallActivity() {
    // One application object serves both getters, so methods added to it later, as
    // InstallSplashSdk does, are found through either. That is also why this must be installed
    // before the splash SDK.
    const AndroidObject application = NewContext("android.app.Application");
    const AndroidObject activity = NewContext("android.app.Activity");
    activity.On("getApplication", [application] { return application; })
        .On("getApplicationContext", [application] { return application; })
        .On("getWindowManager", NewWindowManager)
        .On("runOnUiThread",
            [](const AndroidObject& runnable) { Android::Post([runnable] { runnable.Call("run"); }); });
    Android::Define(Android::PLAYER_CLASS).Set("currentActivity", activity);
    Android::Define("android.content.Context").Set("vibrator", NewVibrator());
}

// Nothing is printed until `show`. The text is taken as any value, not just a string, and the
// duration is ignored.
AndroidObject MakeToast(const AndroidObject& /*context*/, const AndroidValue& text, int /*duration*/) {
    return AndroidObject::Implement("android.widget.Toast").On("show", [text] {
        Console::Info("Toast: " + text.ToString());
    });
}

AndroidValue ReadSecureSetting(const AndroidObject& /*resolver*/, const std::string& name) {
    // An Android id has 16 characters, so the longer identifier is cut to that. Other settings
    // read as null.
    return name == "android_id" ? AndroidValue(DeviceInfo::uniqueIdentifier().substr(0, 16)) : AndroidValue();
}

// The answer is looked up when the posted request runs, so one changed in the meantime still
// counts.
void AnswerRequest(const std::string& name, const AndroidObject& receiver) {
    const auto withheld = s_Withheld.find(name);
    if (withheld == s_Withheld.end() || withheld->second == PermissionAnswer::Granted) {
        // Erased before the receiver is told, so that isGranted is already true inside
        // "onGranted". `withheld` is invalid from here on.
        s_Withheld.erase(name);
        receiver.Call("onGranted", name);
    } else {
        // The entry stays after a refusal, so asking again gets the same answer.
        receiver.Call(withheld->second == PermissionAnswer::Denied ? "onDenied" : "onDeniedAndDontAskAgain", name);
    }
}

void InstallPermissions() {
    // Installing starts with everything granted, so permissions must be withheld after it.
    s_Withheld.clear();
    Android::Define(Android::PERMISSIONS_CLASS)
        .On("isGranted",
            [](const AndroidObject& /*activity*/, const std::string& name) { return !s_Withheld.contains(name); })
        .On("request", [](const AndroidObject& /*activity*/, const AndroidArray& names, const AndroidObject& receiver) {
            // Each name gets an answer of its own, after `request` has returned. The lambda copies
            // name and receiver, as both arguments are gone by then.
            for (const AndroidValue& name : names)
                Android::Post([=] { AnswerRequest(name.As<std::string>(), receiver); });
        });
}

} // namespace

void InstallAndroidSystem() {
    InstallJavaClasses();
    InstallActivity();
    InstallPermissions();
    Android::Define(Android::CLIPBOARD_CLASS)
        .On("setText", Application::SetClipboard)
        .On("getText", Application::clipboard);
    Android::Define("android.widget.Toast").Set("LENGTH_SHORT", 0).On("makeText", MakeToast);
    Android::Define("android.provider.Settings$Secure").On("getString", ReadSecureSetting);
    Android::Define("android.util.DisplayMetrics").On(Android::CONSTRUCTOR, [] {
        // The new object has no sizes yet; they come when it is passed to getMetrics.
        return AndroidObject::Implement("android.util.DisplayMetrics");
    });
}

void WithholdPermission(const std::string& name, PermissionAnswer answer) {
    // Replaces an earlier answer for the same name, and takes back a permission that was already
    // granted.
    s_Withheld[name] = answer;
}

} // namespace Device
