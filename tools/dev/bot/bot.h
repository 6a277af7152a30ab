#pragma once

#include "dev/driver.h"

struct BotPlan {
    /// It stops sooner once the lobby is at its top and the last clan is beaten.
    int days = 40;
    bool watchesAds = true;
    bool stopsAfterTutorial = false;
};

/// Plays four sittings of ten minutes a day, as a sensible player would, and prints a line a day. It reads the game's
/// state but acts only by presses. Throws at a dead end, an exception or an unexpected error in the log.
void RunBot(Driver::Options options, const BotPlan& plan);
