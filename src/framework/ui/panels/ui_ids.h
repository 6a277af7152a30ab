// The ids of the framework's panels. They share one key space with the game's, which start at 0.
#pragma once

#include "base/enum_names.h"

namespace Brask {

// clang-format off
NAMED_ENUM(EngineUI,
    Engine = 100000,
    FloatMessagePanel,
    LightMessagePanel,
    MsgBoxPanel,
    TransitionPanel,
    HighlightMaskPanel,
    GuideHandPanel,
    GuidePanel,
    MaskPanel,
    ColorFadeTransition,
    ExitPanel,
    RatePanel,
    RealNameCommitPanel,
    RealNamePopPanel,
    RealNameChildProtectedPanel,
    RealNameSkipPanel,
    RealNameTipPopPanel,
    RealNameGuestFinishPanel,
    RealNameChildWarningPopPanel)

NAMED_ENUM(SDKUI,
    MIN = 200000,
    AdTestPanel,
    FBTestPanel,
    NativeBannerTestPanel,
    AdDisplayer,
    NativeAdPanel,
    FBLoginPanel,
    FBLogoutPanel,
    FBPlayerInfoPanel,
    FBRankPanel,
    CrossExtensionPanel,
    NativeAdHandlerPanel,
    PromotePanel = 200013,
    VideoADPanel)
// clang-format on

} // namespace Brask
