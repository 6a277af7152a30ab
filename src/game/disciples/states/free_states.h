// What a disciple does who may be given any other thing to do.
#pragma once

#include "engine/scene/routine.h"
#include "game/model/character_state.h"

namespace Moxhaven::Game {

/// A recruit takes a breath at the gate, walks up to the lobby, and then wanders.
class CharacterStateEnterClan final : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Enter(ICharacterStateHander* handler) override;
    void Exit(ICharacterStateHander* /*handler*/) override { m_Routine.Stop(); }

private:
    Routine WalkToLobby();
    void OnReachLobby() const;

    Ref<CharacterController> m_Controller;
    RoutineHandle m_Routine;
};

/// Stands a while, strolls to some way point, and so on.
class CharacterStateWander final : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Enter(ICharacterStateHander* handler) override;
    void Exit(ICharacterStateHander* handler) override;

private:
    void StartCycle();
    Routine IdleThenStroll(int seconds);

    Ref<CharacterController> m_Controller; ///< Null once left.
    RoutineHandle m_Routine;
};

} // namespace Moxhaven::Game
