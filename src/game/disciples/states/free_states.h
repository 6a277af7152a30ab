// What a disciple does who may be given any other thing to do.
#pragma once

#include "base/geometry.h"
#include "engine/scene/routine.h"
#include "game/model/character_state.h"

#include <optional>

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
    /// As it comes near `spot`, where it strolls to, it stops out of the way of those who have set off since.
    Routine StopsOutOfTheWay(Vec2 spot);
    /// Where it strolls to next; none where it had better stand on a while.
    std::optional<Vec2> SpotToStrollTo() const;

    Ref<CharacterController> m_Controller; ///< Null once left.
    RoutineHandle m_Routine;
};

} // namespace Moxhaven::Game
