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
    /// At load: the save decides, unless it is one from before it kept these, or one where some of them could not be
    /// read (`isWhole` false); the preferences then teach it.
    void Settle(bool isNewGame, bool isWhole);

    int signInIndex = -1;  ///< The last day signed, from 0; -1 for none.
    std::string signInDay; ///< The date of that sign; empty for none.
    bool firstGift = false;
    bool settled = false; ///< False in a save from before these were kept, which reads as a new game's.

    FIELDS(signInIndex, signInDay, firstGift, settled)

private:
    /// Writes the copy over the preferences.
    void Spread() const;
};

} // namespace Moxhaven::Game
