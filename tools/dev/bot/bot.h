#pragma once

#include "dev/driver.h"

#include <functional>

/// How far the sect has come, by what counts as progress: coins alone do not.
struct BotProgress {
    bool IsAheadOf(const BotProgress& before) const {
        return buildings > before.buildings || disciples > before.disciples || teamForce > before.teamForce ||
               levelsPassed > before.levelsPassed;
    }

    int64_t buildings = 0, disciples = 0, levelsPassed = 0, teamForce = 0;
};

/// Every sitting is a life of its own process, which starts the game from its files alone, as a new launch does.
/// This is what one life hands on to the next.
struct BotLeg {
    /// Counted from the first of the first day.
    int sitting = 0;
    /// As the day before ended.
    BotProgress dayBegan;
};

struct BotPlan {
    /// It stops sooner once the lobby is at its top and the last clan is beaten.
    int days = 40;
    bool watchesAds = true;
    bool stopsAfterTutorial = false;
    /// Replaces the process with one that plays `leg` with those options, which are the run's first.
    std::function<void(const Driver::Options& options, const BotLeg& leg)> relaunch;
};

/// Plays one sitting of ten minutes, four a day, as a sensible player would, and prints a line at the end of a day.
/// It reads the game's state but acts only by presses. After the game's quit the next sitting comes in a new process;
/// the last one removes a data folder that the run made. Throws at a dead end, an exception or an unexpected error in
/// the log.
void RunBot(Driver::Options options, const BotPlan& plan, const BotLeg& leg);
