#include "framework/runtime/android/android_extensions.h"

#include "base/text.h"
#include "engine/bridge/android.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/defines.h"

namespace Brask {
namespace {

AndroidObject vibrator() {
    return Android::CurrentActivity().Call<AndroidObject>("getSystemService", "vibrator");
}

} // namespace

void CustomVibration::Vibrate() {
    vibrator().Call("vibrate");
}
void CustomVibration::Vibrate(int64_t milliseconds) {
    vibrator().Call("vibrate", milliseconds);
}
void CustomVibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    vibrator().Call("vibrate", pattern, repeat);
}
void CustomVibration::Cancel() {
    vibrator().Call("cancel");
}

void CustomExtensions::ShowToast(const std::string& str) {
    const AndroidObject activity = Android::CurrentActivity();
    const AndroidObject toast = Android::Class("android.widget.Toast");
    const auto context = activity.Call<AndroidObject>("getApplicationContext");
    const auto show = [=] {
        const AndroidObject text = Android::New("java.lang.String", str);
        toast.Call<AndroidObject>("makeText", context, text, toast.Get<int>("LENGTH_SHORT")).Call("show");
    };
    activity.Call("runOnUiThread", AndroidObject::Implement("java.lang.Runnable").On("run", show));
}

void CustomExtensions::DoBuzz(int64_t milliseconds) {
    if (Preferences::GetInt(EngineDefine::BUZZ_STATE, 1) > 0) CustomVibration::Vibrate(milliseconds);
}

bool CustomExtensions::IsAfNonOrganic() {
    return EqualsIgnoreCase(Trim(Preferences::GetString(ATTRIBUTION_STATUS_KEY)), "non-organic");
}

} // namespace Brask
