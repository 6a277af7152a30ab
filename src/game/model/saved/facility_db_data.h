// The saved level and state of each facility.
#pragma once

#include "base/fields.h"
#include "game/model/facility_types.h"

#include <memory>
#include <utility>
#include <vector>

namespace Moxhaven::Game {

struct FacilityItemDbData {
    /// Announces `OnEndUpgradeFacility`.
    void AddLevel(int deltaLevel);
    std::pair<int, int> SavedKey() const { return {id, subId}; }

    int id = 0; ///< A `FacilityType`.
    int subId = 0;
    int level = 0; ///< Not capped here, but by whoever reads it.
    FacilityState facilityState{};
    FIELDS(id, subId, level, facilityState)
};

struct FacilityDbData {
    using RowPtr = std::shared_ptr<FacilityItemDbData>;

    void AddFacility(FacilityType type, int subId, FacilityState state);
    RowPtr GetFacilityData(FacilityType type) const;
    /// -1 without a row.
    int GetFacilityLevel(FacilityType type) const;
    /// True until it has been built.
    bool IsLocked(FacilityType type) const;
    void SetFacilityState(FacilityType type, FacilityState state) const;
    /// Announces `OnUpgradeFacility`, with or without a row.
    void UpgradeFacility(FacilityType type, int deltaLevel) const;
    std::vector<RowPtr> GetUnlockFacilityList() const;

    std::vector<RowPtr> facilityList;
    FIELDS(facilityList)
};

} // namespace Moxhaven::Game
