#pragma once

// The short way to an ad.

#include "framework/runtime/core/runner.h"

#include <string>

namespace Brask::CustomExtensions {

/// False too for an interface that does not exist.
bool IsAdReady(const std::string& adInterface);
/// Whether the placement's interval has passed and its first interface has an ad.
bool IsMixViewAdReady(const std::string& adPlacement);

/// Runs after the `callBack` of every ad that earned its reward.
void SetAdCommonCallback(Run<> callback);
/// Shows placement `pId`, even in no-ads mode, if interface `inter` has an ad; otherwise tells the player so and calls
/// nothing. `callBack` hears of an earned reward, and whether the ad was clicked; `failCallback` of any other end.
void PlayAd(const std::string& tag, Run<bool> callBack, Run<> failCallback, const std::string& inter,
            const std::string& pId);

} // namespace Brask::CustomExtensions
