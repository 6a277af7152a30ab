/*
 * Keeps the facility rows and announces upgrades. Rows are unique by type and `subId`, yet lookups
 * go by type alone and take the first match. Callers get shared pointers, so a change made through
 * one shows in the list as well.
 */
#include "game/model/saved/facility_db_data.h"

#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"

namespace Moxhaven::Game {

void FacilityItemDbData::AddLevel(int deltaLevel) {
    // The level is raised before the event, so listeners read the new one.
    level += deltaLevel;
    EventSystem::S().Send(EventID::OnEndUpgradeFacility, id);
}

void FacilityDbData::AddFacility(FacilityType type, int subId, FacilityState state) {
    const int id = static_cast<int>(type);
    if (std::ranges::any_of(facilityList, [&](const RowPtr& row) { return row->id == id && row->subId == subId; }))
        return;
    facilityList.push_back(std::make_shared<FacilityItemDbData>(FacilityItemDbData{id, subId, 1, state}));
}

FacilityDbData::RowPtr FacilityDbData::GetFacilityData(FacilityType type) const {
    const auto found = std::ranges::find(facilityList, static_cast<int>(type), &FacilityItemDbData::id);
    return found == facilityList.end() ? nullptr : *found;
}

int FacilityDbData::GetFacilityLevel(FacilityType type) const {
    const RowPtr row = GetFacilityData(type);
    return row ? row->level : -1;
}

// Only `Unlocked` counts as open: a missing row and one that is `ReadyToUnlock` are both locked.
bool FacilityDbData::IsLocked(FacilityType type) const {
    const RowPtr row = GetFacilityData(type);
    return !row || row->facilityState != FacilityState::Unlocked;
}

// Can be const because it changes the row pointed to, not the list.
void FacilityDbData::SetFacilityState(FacilityType type, FacilityState state) const {
    if (const RowPtr row = GetFacilityData(type)) row->facilityState = state;
}

void FacilityDbData::UpgradeFacility(FacilityType type, int deltaLevel) const {
    // With a row, `OnEndUpgradeFacility` goes out first, carrying the id as an int;
    // `OnUpgradeFacility` follows with the type.
    if (const RowPtr row = GetFacilityData(type)) row->AddLevel(deltaLevel);
    EventSystem::S().Send(EventID::OnUpgradeFacility, type);
}

std::vector<FacilityDbData::RowPtr> FacilityDbData::GetUnlockFacilityList() const {
    // Copies the pointers, so erasing here leaves `facilityList` whole.
    std::vector<RowPtr> built = facilityList;
    std::erase_if(built, [](const RowPtr& row) { return row->facilityState != FacilityState::Unlocked; });
    return built;
}

} // namespace Moxhaven::Game
