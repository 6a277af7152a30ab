#pragma once

// The framework's own events. All event enumerations share one key space, and this block starts at 1000000.

#include "base/enum_names.h"

namespace Brask {

// The four "Change" events carry one bool: focused, or paused. BackKeyDown carries a KeyCodeEventInfo*.
// clang-format off
NAMED_ENUM(EngineEventID,
    EngineEventIDMin = 1000000,
    OnPanelUpdate,
    OnGuideFinish,
    OnApplicationFocusChange,
    OnApplicationPauseChange,
    OnAfterApplicationPauseChange,
    OnAfterApplicationFocusChange,
    OnApplicationQuit,
    BackKeyDown,
    OnShare2Social,
    OnAchievementComplate,
    OnAchievementFinish,
    OnDateUpdate,
    OnSignStateChange,
    OnShareCaptureBegin,
    OnShareCaptureEnd,
    OnLanguageChange,
    OnLanguageTableSwitchFinish,
    OnNeedShowBanner,
    OnNeedHideBanner,
    OnRealNameInit,
    OnRealNameValid,
    OnRealNameCancle,
    OnRealNameRemoteConfFetched)
// clang-format on

} // namespace Brask
