/*
 * Takes a disciple to a free seat and shows that seat's progress. GoToSeat claims the slot and
 * starts the run, arrival starts the clip, the bar and a timer, and Exit undoes these. Practice
 * asks for a seat once, on entering; Reading asks in Execute for as long as it has none.
 */
#include "game/disciples/states/seated_states.h"

#include "framework/runtime/timing/timer.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/seats/base_slot.h"
#include "game/facilities/seats/seated_controller.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Moxhaven::Game {

void CharacterStateSeated::Enter(ICharacterStateHander* handler) {
    m_Controller = &handler->GetCharacterController();
}

bool CharacterStateSeated::GoToSeat(FacilityType facility) {
    m_Slot =
        MainGameMgr::S().facilityMgr()->GetFacilityController(facility).As<SeatedController>()->GetIdlePracticeSlot();
    if (!m_Slot) return false;
    // The slot is told at the start of the run, so Exit has to tell it of the leaving even if the
    // disciple never got there.
    m_Slot->OnCharacterEnter(m_Controller);
    m_Controller->RunTo(m_Slot->GetPosition().xy(), {this, &CharacterStateSeated::OnReachDestination});
    return true;
}

void CharacterStateSeated::OnReachDestination() {
    // The run may end after the state was left; the bar and timer started then would come after
    // the Exit that clears them.
    if (m_Controller->CurState() != stateID()) return;
    m_Controller->characterView()->PlayAnim(m_Clip, true);
    m_Controller->SpawnWorkProgressBar();
    ShowProgress();
    m_TimerID = Timer::S().Post2Really({this, &CharacterStateSeated::ShowProgress}, 1, -1);
}

void CharacterStateSeated::ShowProgress() const {
    if (m_Slot) m_Controller->SetWorkProgressPercent(m_Slot->GetProgress());
}

void CharacterStateSeated::Exit(ICharacterStateHander* /*handler*/) {
    Timer::CancelAndForget(m_TimerID);
    m_Controller->ReleaseWorkProgressBar();
    // The slot must be null afterwards, as the object is used again and Reading looks for a seat
    // only while it has none.
    if (const Ref<BaseSlot> slot = std::exchange(m_Slot, nullptr)) slot->OnCharacterLeave();
}

void CharacterStatePractice::Enter(ICharacterStateHander* handler) {
    CharacterStateSeated::Enter(handler);
    const FacilityType field = m_Controller->characterModel().GetTargetFacilityType();
    // Checked before GoToSeat, which treats the facility's controller as a SeatedController.
    if (field != FacilityType::PracticeFieldEast && field != FacilityType::PracticeFieldWest)
        return Log::e("facilityType not right: " + EnumName(field));
    if (!GoToSeat(field)) Log::e("Practice field slot not found");
}

void CharacterStateReading::Execute(ICharacterStateHander* /*handler*/, float /*dt*/) {
    if (!m_Slot) GoToSeat(FacilityType::KongfuLibrary);
}

} // namespace Moxhaven::Game
