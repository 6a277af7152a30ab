// What a disciple does at a seat of a facility. The seat keeps the time and pays; these only show it.
#pragma once

#include "game/model/character_state.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

class BaseSlot;

/// Runs to a place where nobody stands, loops a clip there, and shows that seat's progress.
class CharacterStateSeated : public CharacterState {
public:
    void Enter(ICharacterStateHander* handler) override;
    void Exit(ICharacterStateHander* handler) override;

protected:
    CharacterStateSeated(CharacterStateID id, std::string_view clip) : CharacterState(id), m_Clip(clip) {}

    /// False when every place is taken.
    bool GoToSeat(FacilityType facility);

    Ref<CharacterController> m_Controller;
    Ref<BaseSlot> m_Slot;

private:
    void OnReachDestination();
    void ShowProgress() const;

    std::string_view m_Clip;
    int m_TimerID = -1;
};

class CharacterStatePractice final : public CharacterStateSeated {
public:
    explicit CharacterStatePractice(CharacterStateID id) : CharacterStateSeated(id, "practice") {}

    void Enter(ICharacterStateHander* handler) override;
};

/// It waits for its seat: after a restart, the library's are made later than the disciples.
class CharacterStateReading final : public CharacterStateSeated {
public:
    explicit CharacterStateReading(CharacterStateID id) : CharacterStateSeated(id, "write") {}

    void Execute(ICharacterStateHander* handler, float dt) override;
};

} // namespace Moxhaven::Game
