#include "framework/runtime/android/display_metrics.h"

#include "base/numbers.h"
#include "engine/bridge/android.h"
#include "engine/render/screen.h"

namespace Brask {

void DisplayMetricsAndroid::OnSingletonInit() {
    IsAndroid = Android::IsPresent();
    if (!IsAndroid) return;

    const AndroidObject metrics = Android::New("android.util.DisplayMetrics");
    const auto windows = Android::CurrentActivity().Call<AndroidObject>("getWindowManager");
    windows.Call<AndroidObject>("getDefaultDisplay").Call("getMetrics", metrics);
    Density = metrics.Get<float>("density");
    DensityDPI = static_cast<float>(metrics.Get<int>("densityDpi"));
    HeightPixels = metrics.Get<int>("heightPixels");
    WidthPixels = metrics.Get<int>("widthPixels");
    ScaledDensity = metrics.Get<float>("scaledDensity");
    XDPI = metrics.Get<float>("xdpi");
    YDPI = metrics.Get<float>("ydpi");
    ShortSidePixels = std::min(WidthPixels, HeightPixels);
    LongSidePixels = std::max(WidthPixels, HeightPixels);
}

namespace DisplayMetricsUtil {
namespace {

constexpr float CENTIMETERS_PER_INCH = 2.54f;

struct Decided : TSingleton<Decided> {
    std::optional<ScreenSize> screenSize;
};

float Length(int pixels, float unitsPerInch) {
    return std::nearbyint(pixels / GetDPI() * unitsPerInch * 10) / 10;
}

} // namespace

float GetDPI() {
    if (const float dpi = DisplayMetricsAndroid::S().DensityDPI; dpi > 0) return dpi;
    return Screen::dpi() > 0 ? Screen::dpi() : DEFAULT_DPI;
}

int DpToPixel(float dp) {
    return TruncateToInt(0.5f + GetScale() * dp);
}
int PixelToDp(float px) {
    return TruncateToInt(px / GetScale() - 0.5f);
}

ResolutionType GetResolutionType() {
    if (GetScale() > 1.5f) return ResolutionType::xhdpi;
    if (GetScale() > 1) return ResolutionType::hdpi;
    return GetScale() > 0.75f ? ResolutionType::mdpi : ResolutionType::ldpi;
}

ScreenSize GetScreenSize() {
    std::optional<ScreenSize>& size = Decided::S().screenSize;
    const int dp = GetShortSideInDP();
    if (!size) size = dp > 500 ? ScreenSize::tablet : dp >= 300 ? ScreenSize::smartphone : ScreenSize::smartphoneSmall;
    return *size;
}

ScreenSize GetScreenSize_DEBUG() {
    return Decided::S().screenSize.value_or(ScreenSize::smartphoneSmall);
}

bool isScreenPortrait() {
    return Screen::width() < Screen::height();
}
int GetShortSide() {
    return std::min(Screen::width(), Screen::height());
}
int GetLongSide() {
    return std::max(Screen::width(), Screen::height());
}
float GetShortSideInInch() {
    return Length(GetShortSide(), 1);
}
float GetLongSideInInch() {
    return Length(GetLongSide(), 1);
}
float GetShortSideInCentimeters() {
    return Length(GetShortSide(), CENTIMETERS_PER_INCH);
}
float GetLongSideInCentimeters() {
    return Length(GetLongSide(), CENTIMETERS_PER_INCH);
}

} // namespace DisplayMetricsUtil
} // namespace Brask
