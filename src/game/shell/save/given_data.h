#pragma once

#include "base/fields.h"
#include "framework/runtime/save/data_dirty_handler.h"
#include "game/model/game_namespace.h"

#include <string>

namespace Moxhaven::Game {

/// The preferences that say a reward or a one-time gift was given: the sign-in's week and the first gift. The save
/// keeps a copy, so that whichever of the two files a kill or damage cost, the save decides what was given.
class GivenData : public DataDirtyHandler {
public:
    void SetDefaultValue() { SetDataDirty(); }
    /// Copies the preferences in, and marks the save dirty when they differ.
    void Gather();
    /// Writes the copy over the preferences.
    void Spread() const;

    int signInIndex = -1;  ///< The last day signed, from 0; -1 for none.
    std::string signInDay; ///< The date of that sign; empty for none.
    bool firstGift = false;

    FIELDS(signInIndex, signInDay, firstGift)
};

} // namespace Moxhaven::Game
