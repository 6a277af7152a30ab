/*
 * Runs a disciple to a facility's door, starts the work there and ends it when the reward event
 * names that disciple. The time is kept by CountdownSystem; Execute only reads it, under the
 * string id that Enter looked up and the character's id. The event leads to ApplyReward and back
 * to wandering, and Exit drops the subscription made in Enter.
 */
#include "game/disciples/states/character_state_working.h"

#include "framework/runtime/events/event_system.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/work/work_system.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Moxhaven::Game {

void CharacterStateWorking::Enter(ICharacterStateHander* handler) {
    m_Controller = &handler->GetCharacterController();
    m_FacilityType = m_Controller->characterModel().GetTargetFacilityType();
    m_WorkStringId = WorkSystem::GetStringId(m_FacilityType);
    m_Controller->SpawnWorkTipWhenWorkInFacility(m_FacilityType);
    m_Controller->RunTo(MainGameMgr::S().facilityMgr()->GetDoorPos(m_FacilityType).xy(),
                        {this, &CharacterStateWorking::OnReachDestination});
    // Registered on entering, not on arrival, so work that ends while the disciple is still
    // running is paid as well.
    EventSystem::S().Register(EventID::OnAddWorkingRewardFacility, {this, &CharacterStateWorking::OnFacilityWorkEnd});
}

void CharacterStateWorking::Execute(ICharacterStateHander* /*handler*/, float /*dt*/) {
    // Without a countdown the bar is left as it is.
    if (const auto countdown = CountdownSystem::S().GetCountdowner(m_WorkStringId, m_Controller->CharacterId()))
        m_Controller->SetWorkProgressPercent(countdown->Progress);
}

void CharacterStateWorking::Exit(ICharacterStateHander* handler) {
    // The state object outlives the visit, so a subscription left behind would still pay and
    // change state while the disciple does something else.
    EventSystem::S().UnRegister(EventID::OnAddWorkingRewardFacility, {this, &CharacterStateWorking::OnFacilityWorkEnd});
    CharacterStateAtWork::Exit(handler);
}

std::string_view CharacterStateWorking::GetAnimName(FacilityType type) {
    switch (type) {
    case FacilityType::Warehouse: return "carry";
    case FacilityType::Kitchen: return "cook";
    case FacilityType::ForgeHouse: return "forge_iron";
    case FacilityType::Baicaohu: return "pharmacy";
    default: return "clean";
    }
}

void CharacterStateWorking::OnReachDestination() const {
    const Vec3 here = m_Controller->GetPosition();
    const std::string_view clip = GetAnimName(m_FacilityType);
    // It holds copies of the position and the clip name, so it can be called after this method has
    // returned.
    const auto sweep = [=] {
        if (clip == "clean") AudioManager::S().PlaySweepSound(here);
    };
    // Where work does not start, no sound is played. The forge and pounding sounds are started
    // once here, while sweeping is left to the callback.
    if (!StartWorking(clip, sweep)) return;
    if (m_FacilityType == FacilityType::ForgeHouse) AudioManager::S().PlayForgeSound(here);
    if (m_FacilityType == FacilityType::Baicaohu) AudioManager::S().PlayPoundSound(here);
}

void CharacterStateWorking::OnFacilityWorkEnd(int /*key*/, const Args& param) const {
    // The event reaches every disciple at work: of two in the kitchen, both are called when one is
    // done, and only the one named in argument 1 goes on.
    if (param.Get<Ref<CharacterController>>(1) != m_Controller) return;
    ApplyReward(param.Get<FacilityType>(0));
    m_Controller->SetState(CharacterStateID::Wander);
}

void CharacterStateWorking::ApplyReward(FacilityType type) const {
    m_Controller->SpawnFacilityWorkRewardPop(type, WorkSystem::S().GetWorkPay());
    WorkSystem::S().GetReward(type);
    m_Controller->AddExp(WorkExp());
}

} // namespace Moxhaven::Game
