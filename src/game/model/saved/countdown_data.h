// The saved countdowns, which run on while the game is closed, and the wages that are still owed.
#pragma once

#include "base/fields.h"
#include "framework/runtime/save/data_dirty_handler.h"
#include "game/model/facility_types.h"

#include <memory>
#include <string>
#include <vector>

namespace Moxhaven::Game {

/// One countdown, known by its kind `stringID` and its number `ID` within that kind.
struct Countdowner {
    /// From 0 at the start to 1 at the end.
    float GetProgress() const { return Progress; }
    void SetProgress(float progress) { Progress = progress; }

    std::string stringID;
    int ID = 0;
    std::string startTime, EndTime;
    /// Of the timer that drives it in this run. What a save says here means nothing.
    int TimerID = -1;
    float Progress = 0;
    FIELDS(stringID, ID, startTime, EndTime, TimerID)
};
using CountdownerPtr = std::shared_ptr<Countdowner>;

/// A finished job at a facility that has not been paid yet.
struct WorkCharacter {
    FacilityType GetFacilityType() const { return static_cast<FacilityType>(FaciityTypeID); }

    int CharacterID = 0;
    int FaciityTypeID = 0;
    FIELDS(CharacterID, FaciityTypeID)
};

class CountdownData : public DataDirtyHandler {
public:
    void SetDefaultValue() {
        countdownerData.clear();
        workCharacters.clear();
    }

    /// In the order in which they were first started.
    std::vector<CountdownerPtr> countdownerData;
    std::vector<WorkCharacter> workCharacters;
    FIELDS(countdownerData, workCharacters)
};

} // namespace Moxhaven::Game
