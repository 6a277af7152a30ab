/*
 * Fits the general state machine to disciples: the factory makes the states and keys them by id,
 * and the machine hands them out as CharacterState pointers.
 */
#pragma once

#include "framework/runtime/states/fsm_state_machine.h"
#include "game/model/character_state.h"

namespace Moxhaven::Game {

/// Holds one object of every state but `None` and `Patrol`.
class CharacterStateFactory : public FSMStateFactory<ICharacterStateHander*> {
public:
    CharacterStateFactory();

private:
    template <class State>
    void RegisterPlayerState(CharacterStateID id) {
        RegisterState(id, std::make_shared<State>(id));
    }
};

class CharacterStateMachine : public FSMStateMachine<ICharacterStateHander*> {
public:
    explicit CharacterStateMachine(ICharacterStateHander* mgr);

    // The cast is unchecked, so whatever the factory registers must derive from CharacterState.
    // The pointer is null without a current state, and owns nothing.
    CharacterState* currentGameplayState() const { return static_cast<CharacterState*>(currentState().get()); }
    CharacterStateID currentStateID() const;
    CharacterState* GetState(CharacterStateID id) {
        return static_cast<CharacterState*>(GetStateFromFactory(id).get());
    }
};

} // namespace Moxhaven::Game
