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
    for (const auto& slot : m_Slots) slot->OnUpgrade();
    RefreshSlotInfo();
}

SoltRows SeatedController::LoopInit(const std::vector<int>& seatsByLevel) const {
    const int curLevel = FacilityMgr::GetFacilityCurLevel(GetFacilityType());
    SoltRows rows;
    for (int i = 0; i < std::ssize(seatsByLevel); ++i) {
        if (i > 0 && seatsByLevel[i] != seatsByLevel[i - 1] + 1) continue;
        const int level = i + 1;
        rows.push_back({.facilityType = GetFacilityType(),
                        .practiceFieldState = curLevel < level ? SlotState::NotUnlocked : SlotState::Free,
                        .soltID = static_cast<int>(rows.size()) + 1,
                        .unlockLevel = level,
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
        if (slot->UnlockLevel <= level) slot->Unlock();
    }
}

void SeatedController::OnDeleteDisciple(int, const Args& param) {
    for (const auto& slot : m_Slots) {
        if (slot->IsHaveSameCharacterItem(param.Get<int>(0))) slot->TrainingIsOver();
    }
}

} // namespace Moxhaven::Game
