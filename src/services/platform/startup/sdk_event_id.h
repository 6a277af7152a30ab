#pragma once

// The events of the ads and the platform services. None carries an argument.

#include "base/enum_names.h"

namespace Brask {

// clang-format off
NAMED_ENUM(SDKEventID,
    SDKEventIDMin = 2000000,
    OnNoAdModeChange,
    OnShareImageFinish = 2000010,
    OnLibraABAllFetch = 2000020,
    OnMixViewViewShowed,
    OnMixViewLazyViewShowed,
    OnMixViewViewClicked,
    OnFullMixViewClosed,
    OnPrivacyAccept,
    OnDataAnalysisRemoteConfFetched,
    OnInterSceneInit,
    OnSignFloatLoaded,
    OnPemissionCallBack)
// clang-format on

} // namespace Brask
