/*
 * Carries a seat from locked to free to busy and back, with subclasses supplying the saving and
 * the activity hooks. Assignment goes through characterItem, and standing at the seat through
 * m_Character; neither changes the other.
 */
#include "game/facilities/seats/base_slot.h"

#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/model/saved/slot_db_data.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Moxhaven::Game {
namespace {

void SetActivity(const CharacterItem& disciple, CharacterStateID state, FacilityType target) {
    const auto controller = MainGameMgr::S().characterMgr()->GetCharacterController(disciple.id);
    if (controller) controller->SetState(state, target);
}

} // namespace

BaseSlot::BaseSlot(Kind kind, const SoltDBDataBase& row, FacilityView& view)
    : facilityType(row.facilityType),
      Index(row.soltID),
      UnlockLevel(row.unlockLevel),
      slotState(row.practiceFieldState),
      StartTime(row.startTime.value_or("")),
      m_Kind(kind),
      m_FacilityView(&view) {
    // The lookup may find nobody for a busy row; Resume settles that case.
    if (IsBusy()) characterItem = MainGameMgr::S().characterMgr()->GetCharacterItem(row.characterID);
}

// Has to run after construction: OnActivityStart and ClearRow are virtual, and a call from this
// class's constructor would not reach the subclass.
void BaseSlot::Resume() {
    if (IsBusy()) characterItem ? OnActivityStart() : Vacate();
}

bool BaseSlot::IsHaveSameCharacterItem(int id) const {
    return characterItem && characterItem->id == id;
}

void BaseSlot::Unlock() {
    if (slotState != SlotState::NotUnlocked) return;
    slotState = SlotState::Free;
    SaveRow(ToRow());
    Announce();
}

void BaseSlot::SetCharacterItem(std::shared_ptr<CharacterItem> disciple) {
    // Assigning the present holder again must change nothing, or the activity would restart with a
    // new start time.
    if (!disciple || disciple == characterItem) return;
    // Comes before the new assignment because it empties characterItem and StartTime; run later,
    // it would send the newcomer away.
    ReturnDisciple();
    characterItem = std::move(disciple);
    slotState = m_Kind.busyState;
    StartTime = PlayClock::Now().ToString();
    // Disciple, state and start time are all set by now, so the subclass hook and the saved row
    // see the new activity complete.
    OnActivityStart();
    SaveRow(ToRow());
    SetActivity(*characterItem, m_Kind.activity, facilityType);
    Announce();
}

// ReturnDisciple leaves slotState busy, and Vacate then frees it and clears the row. Announcing
// last lets listeners find the seat already free.
void BaseSlot::TrainingIsOver() {
    ReturnDisciple();
    Vacate();
    Announce();
}

bool BaseSlot::IsEmpty() const {
    return !m_Character;
}

void BaseSlot::OnCharacterEnter(CharacterController* character) {
    m_Character = character;
}

Vec3 BaseSlot::GetPosition() const {
    return m_FacilityView->GetSlotPos(Index);
}

SoltDBDataBase BaseSlot::ToRow() const {
    return {facilityType, slotState, Index, characterItem ? characterItem->id : -1, UnlockLevel, StartTime};
}

void BaseSlot::ReturnDisciple() {
    // The seat is emptied before OnActivityEnd runs, so that hook finds no disciple in
    // characterItem. The local pointer keeps the disciple alive until the wandering state is set.
    const std::shared_ptr<CharacterItem> disciple = std::exchange(characterItem, nullptr);
    if (!disciple) return;
    OnActivityEnd();
    StartTime.clear();
    SetActivity(*disciple, CharacterStateID::Wander, FacilityType::None);
}

void BaseSlot::Vacate() {
    slotState = SlotState::Free;
    StartTime.clear();
    ClearRow(ToRow());
}

void BaseSlot::Announce() {
    EventSystem::S().Send(m_Kind.refreshEvent, this);
}

} // namespace Moxhaven::Game
