// What a fighter can be doing. Its duel asks for the states, which answer only through events.
#pragma once

#include "framework/runtime/states/fsm_state_machine.h"
#include "game/model/battle_types.h"

namespace Moxhaven::Game {

class CharacterController;
class CharacterStateBattle;

/// How a battle state finds its fighter.
class IBattleStateHander {
public:
    virtual CharacterController& GetCharacterController() = 0;
    virtual CharacterStateBattle& GetBattleState() = 0;

protected:
    ~IBattleStateHander() = default;
};

class BattleState : public FSMState<IBattleStateHander*> {
public:
    explicit BattleState(BattleStateID stateEnum) : m_StateID(stateEnum) {}

    BattleStateID stateID() const { return m_StateID; }

private:
    BattleStateID m_StateID;
};

/// Holds one object of every state.
class BattleStateFactory : public FSMStateFactory<IBattleStateHander*> {
public:
    BattleStateFactory() : FSMStateFactory(false) { InitStateCreator(); }

private:
    void InitStateCreator();
    template <class State>
    void RegisterPlayerState(BattleStateID id) {
        RegisterState(id, std::make_shared<State>(id));
    }
};

class BattleStateMachine : public FSMStateMachine<IBattleStateHander*> {
public:
    explicit BattleStateMachine(IBattleStateHander* fighter) : FSMStateMachine(fighter) {
        stateFactory = std::make_shared<BattleStateFactory>();
    }

    BattleState* currentGameplayState() const { return static_cast<BattleState*>(currentState().get()); }
    BattleStateID currentStateID() const {
        return currentState() ? currentGameplayState()->stateID() : BattleStateID::None;
    }
};

} // namespace Moxhaven::Game
