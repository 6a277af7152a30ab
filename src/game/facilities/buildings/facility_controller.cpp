/*
 * Keeps the state of one facility in step with its view and decides whether the tip mark is lit.
 * Changes of state come in through SetState, while material changes and work bubbles arrive as
 * events and lead to a fresh check of the mark.
 */
#include "game/facilities/buildings/facility_controller.h"

#include "framework/runtime/events/event_system.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/buildings/facility_price.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

FacilityController::FacilityController(FacilityType type, FacilityView& view) : m_View(&view), m_FacilityType(type) {
    if (type != FacilityType::BulletinBoard) {
        EventSystem::S().Register(EventID::OnRawMaterialChangeEvent,
                                  {this, &FacilityController::CheckUpgradeConditions});
    }
    EventSystem::S().Register(EventID::OnSendWorkingBubbleFacility, {this, &FacilityController::OnWorkingBubble});

    view.SetController(*this);
    // The view gets its controller before the first SetState, which makes it draw. A facility
    // without a saved record starts as Locked.
    const auto record = Clan().GetFacilityItem(type);
    SetState(record ? record->facilityState : FacilityState::Locked, true);
}

Vec3 FacilityController::GetDoorPos() const {
    return m_View->GetDoorPos();
}

void FacilityController::SetState(FacilityState state, bool isFile) {
    // The state is stored first because SetViewByState isn't handed it.
    m_FacilityState = state;
    m_View->SetViewByState(isFile);
}

void FacilityController::OnUpgrade() {
    m_View->SetViewByLevel(false);
}

void FacilityController::CheckUpgradeConditions() {
    RefreshExclamatoryMark(!m_HasWorkingBubble && (CheckSubFunc() || CanAffordNextStep()));
}

void FacilityController::RefreshExclamatoryMark(bool active) {
    // The bubble is tested again here, since this method is public and can be called without
    // CheckUpgradeConditions.
    m_View->SetTips(active && !m_HasWorkingBubble);
}

bool FacilityController::CanAffordNextStep() const {
    if (m_FacilityState == FacilityState::Locked) return false;
    // An unbuilt site is priced at its current level, a built one at the next: a site at level 1
    // asks for step 1, a built facility at level 3 for step 4. At a maximum of 5 the next would be
    // 6, so the test below fails, as it does for a maximum of -1.
    const int level = FacilityMgr::GetFacilityCurLevel(m_FacilityType) + (IsBuilt() ? 1 : 0);
    return level <= FacilityMgr::GetFacilityMaxLevel(m_FacilityType) &&
           FacilityPrice::IsAffordable(FacilityMgr::GetFacilityLevelInfo(m_FacilityType, level));
}

void FacilityController::OnWorkingBubble(int, const Args& param) {
    // The event reaches the controllers of all kinds, so each one picks out its own type.
    if (param.Get<FacilityType>(0) != m_FacilityType) return;
    m_HasWorkingBubble = param.Get<bool>(1);
    CheckUpgradeConditions();
}

} // namespace Moxhaven::Game
