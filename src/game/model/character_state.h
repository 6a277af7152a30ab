#pragma once

#include "framework/runtime/states/fsm_state.h"
#include "game/model/character_types.h"

namespace Moxhaven::Game {

class CharacterController;

/// How a state finds its disciple.
class ICharacterStateHander {
public:
    virtual CharacterController& GetCharacterController() = 0;

protected:
    ~ICharacterStateHander() = default;
};

/// Something that a disciple does. Each controller has one object of every state, for as long as it lives.
class CharacterState : public FSMState<ICharacterStateHander*> {
public:
    explicit CharacterState(CharacterStateID stateEnum) : m_StateID(stateEnum) {}

    CharacterStateID stateID() const { return m_StateID; }

private:
    CharacterStateID m_StateID;
};

} // namespace Moxhaven::Game
