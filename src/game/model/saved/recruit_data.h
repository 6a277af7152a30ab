#pragma once

#include "base/fields.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/model/character_types.h"

namespace Moxhaven::Game {

/// What the two recruitment bags still hold, and which free and advertised recruits are left.
struct RecruitData {
    void SetLobbyBuildTime() { lobbyBuildTime = PlayClock::Now().ToString(); }
    void SetIsFirstValue(RecruitType type) { (type == RecruitType::GoldMedal ? goldIsFirst : silverIsFirst) = false; }

    std::string lobbyBuildTime; ///< The periods of advertised recruits count from it.
    int silverFree = 1, goldFree = 1;
    /// The latest period that restored the advertised recruit, or spent it. A new game's first recruit is that of 0.
    int silverAdvertisement = 0, goldAdvertisement = 0;
    int goldAdvertisementCount = 1, silverAdvertisementCount = 1;
    int goldRecruitCount = 0, silverRecruitCount = 0;
    bool goldIsFirst = true, silverIsFirst = true;
    int goldMedalGood = 7, goldMedalPerfect = 3;
    int silverMedalNormal = 13, silverMedalGood = 6, silverMedalPerfect = 1;

    FIELDS(lobbyBuildTime, silverFree, silverAdvertisement, goldFree, goldAdvertisement, goldAdvertisementCount,
           silverAdvertisementCount, goldRecruitCount, silverRecruitCount, goldIsFirst, silverIsFirst, goldMedalGood,
           goldMedalPerfect, silverMedalNormal, silverMedalGood, silverMedalPerfect)
};

} // namespace Moxhaven::Game
