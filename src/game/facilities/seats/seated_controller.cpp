/*
 * Manages a facility's seats: works out the rows of a new save, opens seats as the level rises and
 * frees those of deleted disciples. Subclasses save the rows from LoopInit first and then load
 * their seats from the saved list.
 */
#include "game/facilities/seats/seated_controller.h"

#include "framework/runtime/events/event_system.h"
#include "game/facilities/buildings/facility_mgr.h"

namespace Moxhaven::Game {

SeatedController::SeatedController(FacilityType type, FacilityView& view) : FacilityController(type, view) {
    EventSystem::S().Register(EventID::DeleteDisciple, {this, &SeatedController::OnDeleteDisciple});
}

Ref<BaseSlot> SeatedController::GetIdlePracticeSlot() const {
    const auto found = std::ranges::find_if(m_Slots, &BaseSlot::IsEmpty);
    return found == m_Slots.end() ? nullptr : found->get();
}

bool SeatedController::CheckSlotInfo() const {
    return std::ranges::any_of(m_Slots, &BaseSlot::IsFree);
}

void SeatedController::OnUpgrade() {
    FacilityController::OnUpgrade();
    // The seats hear of the new level before RefreshSlotInfo, so those about to open are still
    // locked at that point.
    for (const auto& slot : m_Slots) slot->OnUpgrade();
    RefreshSlotInfo();
}

SoltRows SeatedController::LoopInit(const std::vector<SeatLevel>& levels) const {
    const int curLevel = FacilityMgr::GetFacilityCurLevel(GetFacilityType());
    SoltRows rows;
    int repeats = 0;
    for (int i = 0; i < std::ssize(levels); ++i) {
        const int added = i == 0 ? 1 : levels[i].seats - levels[i - 1].seats;
        // Capacities 1, 1, 2, 4, 5 give seats 1, 2 and 4, with unlock levels 1, 3 and 5. The
        // repeated 1 is subtracted from later numbers, while the jump to 4 is skipped without
        // being subtracted.
        repeats += added == 0 ? 1 : 0;
        if (added != 1) continue;
        rows.push_back({.facilityType = GetFacilityType(),
                        .practiceFieldState = curLevel < levels[i].level ? SlotState::NotUnlocked : SlotState::Free,
                        .soltID = i - repeats + 1,
                        .unlockLevel = i + 1,
                        .startTime = ""});
    }
    return rows;
}

void SeatedController::TipWhileSeatIsFree(EventID refreshEvent) {
    m_TipsFreeSeats = true;
    EventSystem::S().Register(refreshEvent, {this, &SeatedController::CheckUpgradeConditions});
}

void SeatedController::RefreshSlotInfo() {
    const int level = FacilityMgr::GetFacilityCurLevel(GetFacilityType());
    for (const auto& slot : m_Slots) {
        if (slot->slotState != SlotState::NotUnlocked) continue;
        // Lowering the unlock level here makes the next test pass, and Unlock then saves it: a
        // seat due at 5 but offered at 3 opens at 3 and keeps that number.
        if (OffersSeat(level, slot->Index)) slot->UnlockLevel = level;
        // Its own unlock level, which its row shows, opens it too, even where no row offers as many as its number.
        if (slot->UnlockLevel <= level) slot->Unlock();
    }
}

void SeatedController::OnDeleteDisciple(int, const Args& param) {
    for (const auto& slot : m_Slots) {
        // Matches the assigned disciple, not the one standing at the seat. TrainingIsOver also
        // clears the saved row, so the deleted id does not stay in it.
        if (slot->IsHaveSameCharacterItem(param.Get<int>(0))) slot->TrainingIsOver();
    }
}

} // namespace Moxhaven::Game
