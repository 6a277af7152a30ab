#pragma once

#include "framework/runtime/core/singleton.h"

namespace Brask {

/// What Android says of the display, read once. All zero anywhere else.
struct DisplayMetricsAndroid : TSingleton<DisplayMetricsAndroid> {
    void OnSingletonInit() override;

    bool IsAndroid = false;
    float Density = 0, DensityDPI = 0, ScaledDensity = 0, XDPI = 0, YDPI = 0;
    int HeightPixels = 0, WidthPixels = 0, ShortSidePixels = 0, LongSidePixels = 0;
};

/// The screen in physical terms. A dp is a pixel of a screen with 160 to the inch.
namespace DisplayMetricsUtil {

inline constexpr float DEFAULT_DPI = 160;

enum class ResolutionType { ldpi, mdpi, hdpi, xhdpi };
enum class ScreenSize { smartphoneSmall, smartphone, tablet };

float GetDPI();
/// Pixels to the dp.
inline float GetScale() {
    return GetDPI() / DEFAULT_DPI;
}
int DpToPixel(float dp);
/// Half a dp less, cut to a whole number.
int PixelToDp(float px);
ResolutionType GetResolutionType();

/// Decided at the first call, and kept through any resizing.
ScreenSize GetScreenSize();
inline bool IsScreenSizeSmartphoneSmall() {
    return GetScreenSize() == ScreenSize::smartphoneSmall;
}
inline bool IsScreenSizeSmartphone() {
    return GetScreenSize() == ScreenSize::smartphone;
}
inline bool IsScreenSizeTablet() {
    return GetScreenSize() == ScreenSize::tablet;
}

bool isScreenPortrait();
int GetShortSide();
int GetLongSide();
inline int GetShortSideInDP() {
    return PixelToDp(GetShortSide());
}
inline int GetLongSideInDP() {
    return PixelToDp(GetLongSide());
}
// To one decimal place.
float GetShortSideInInch();
float GetLongSideInInch();
float GetShortSideInCentimeters();
float GetLongSideInCentimeters();

inline float GetDPI_Debug() {
    return GetDPI();
}
inline float GetScale_DEBUG() {
    return GetScale();
}
/// The kept class, without deciding it.
ScreenSize GetScreenSize_DEBUG();

} // namespace DisplayMetricsUtil
} // namespace Brask
