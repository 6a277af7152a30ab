/*
 * Turns the saved time of the last play into seconds of absence, limits them, and hands them to
 * the strategy if they reach the minimum. Init has to run first, since the checks are set off by
 * the ticker's start and resume calls.
 */
#include "game/tasks/rewards/offline_reward_mgr.h"

#include "base/numbers.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/model/define.h"
#include "game/shell/gameplay/time_update_mgr.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

void OfflineRewardMgr::Init() {
    // The ticker shares its observers, but a singleton needs no owner.
    TimeUpdateMgr::S().AddObserver({std::shared_ptr<void>(), this});
}

void OfflineRewardMgr::CheckLoginOfflineReward() const {
    const double absence = GetOfflineSeconds(Player().lastPlayTime);
    ClaimOfflineReward(std::min<double>(absence, Define::OFFLINE_MAX_TIME), Define::OFFLINE_MIN_TIME);
}

DateTime OfflineRewardMgr::GetLastPlayDate(std::string_view lastPlayTime) {
    // The text "0" yields the present, so the absence comes out near zero instead of as the
    // decades since 1970.
    if (lastPlayTime == "0") return PlayClock::Now();
    // The text counts seconds from the epoch: "86400" is the start of 2 January 1970.
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(TryParseLong(lastPlayTime).value_or(0)));
}

double OfflineRewardMgr::GetOfflineSeconds(std::string_view lastPlayTime) {
    return (PlayClock::Now() - GetLastPlayDate(lastPlayTime)).TotalSeconds();
}

void OfflineRewardMgr::ClaimOfflineReward(double offlineTime, int minOfflineTime) const {
    if (offlineTime >= minOfflineTime) OfflineReawrdStargegy->GetReward(offlineTime);
}

} // namespace Moxhaven::Game
