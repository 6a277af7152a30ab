#pragma once

// The small types that every layer of advertising shares.

#include "base/enum_names.h"

namespace Brask {

/// Plain numbers, because a table that comes from a server may hold any.
struct AdType {
    static constexpr int Banner = 0, Interstitial = 1, RewardedVideo = 2, NativeAD = 3, SplashAD = 4;
    static constexpr int MixView = 5, MixFullScreen = 6, MixViewLazy = 7, MixOnlyView = 9;
};

NAMED_ENUM(AdState, NONE, Loading, Loaded, Showing, Failed)

// CustomDefine is the point in the interface's `adCustomGrid`.
NAMED_ENUM(AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, CustomDefine = 100)

/// In dp.
struct AdSize {
    static const AdSize Banner, MediumRectangle, IABBanner, Leaderboard, WideSkyscraper, SmartBanner;

    int width = 0, height = 0;
};

inline constexpr AdSize AdSize::Banner{320, 50}, AdSize::MediumRectangle{300, 250}, AdSize::IABBanner{468, 60},
    AdSize::Leaderboard{728, 90}, AdSize::WideSkyscraper{120, 600}, AdSize::SmartBanner{-1, -2};

} // namespace Brask
