// The saved seats of the practice fields, the library and the patrol room.
#pragma once

#include "base/fields.h"
#include "game/model/facility_types.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Moxhaven::Game {

/// One seat, known by its facility and its index.
struct SoltDBDataBase {
    /// Takes over the seat's values. A seat without a disciple leaves `characterID` as it was.
    void RefresDBData(const SoltDBDataBase& seat);
    void TrainingIsOver();
    /// A saved seat that an earlier one already is, is left out: it would seat a second disciple in its place.
    std::pair<FacilityType, int> SavedKey() const { return {facilityType, soltID}; }

    FacilityType facilityType{};
    SlotState practiceFieldState{};
    int soltID = 0;
    int characterID = -1;
    int unlockLevel = -1;
    std::optional<std::string> startTime;
    FIELDS(facilityType, practiceFieldState, soltID, characterID, unlockLevel, startTime)
};

using PracticeSoltDBData = SoltDBDataBase;
using KungfuSoltDBData = SoltDBDataBase;
using PatrolRoomSoltDBData = SoltDBDataBase;
using SoltRows = std::vector<SoltDBDataBase>;

struct PracticeFieldData {
    SoltRows practiceFieldDBDatas;
    FIELDS(practiceFieldDBDatas)
};

struct KungfuLibraryData {
    SoltRows kungfuLibraryDBDatas;
    FIELDS(kungfuLibraryDBDatas)
};

struct PatrolRoomData {
    SoltRows patrolRoomSoltDBData;
    FIELDS(patrolRoomSoltDBData)
};

} // namespace Moxhaven::Game
