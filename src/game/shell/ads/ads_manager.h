#pragma once

// The game's doors to advertising.

#include "framework/runtime/core/runner.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

#include <string>

namespace Moxhaven::Game {

class AdsManager : public TSingleton<AdsManager> {
public:
    /// Plays the ad behind a watch-an-ad button. The callback runs once, seconds later, if the ad was watched to its
    /// end, and never otherwise. Let it be a closure over values: the reward is due even if the button has gone.
    void PlayRewardAD(const std::string& tag, Run<bool> LookADSuccessCallBack);
};

class AdsMgrExtend : public TSingleton<AdsMgrExtend> {
public:
    /// Whether a rewarded ad is ready.
    bool CheckAdsIsReady() const;
    /// The same, and warns the player when none is.
    bool AdsIsReadyByName() const;
    bool AdsIsReadyByName(const std::string& name) const;
};

} // namespace Moxhaven::Game
