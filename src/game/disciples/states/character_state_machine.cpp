/*
 * Fills the factory with the state objects a disciple moves between, and tells which one is
 * current. The machine makes its factory when it is built, and its states are looked up there by
 * id.
 */
#include "game/disciples/states/character_state_machine.h"

#include "game/disciples/states/character_state_collect_res.h"
#include "game/disciples/states/character_state_go_outside.h"
#include "game/disciples/states/character_state_working.h"
#include "game/disciples/states/free_states.h"
#include "game/disciples/states/seated_states.h"
#include "game/tasks/battle/character_state_battle.h"

namespace Moxhaven::Game {

CharacterStateFactory::CharacterStateFactory() : FSMStateFactory(false) {
    // A new state class needs its own line here. The id is handed to the object too, which reports
    // it as stateID().
    RegisterPlayerState<CharacterStateWander>(CharacterStateID::Wander);
    RegisterPlayerState<CharacterStateEnterClan>(CharacterStateID::EnterClan);
    RegisterPlayerState<CharacterStateBattle>(CharacterStateID::Battle);
    RegisterPlayerState<CharacterStatePractice>(CharacterStateID::Practice);
    RegisterPlayerState<CharacterStateCollectRes>(CharacterStateID::CollectRes);
    RegisterPlayerState<CharacterStateGoOutsideForTaskBattle>(CharacterStateID::GoOutsideForTaskBattle);
    RegisterPlayerState<CharacterStateReading>(CharacterStateID::Reading);
    RegisterPlayerState<CharacterStateWorking>(CharacterStateID::Working);
}

CharacterStateMachine::CharacterStateMachine(ICharacterStateHander* mgr) : FSMStateMachine(mgr) {
    // One factory for each machine, as the states keep a disciple's own controller, seat and
    // timers in their fields.
    stateFactory = std::make_shared<CharacterStateFactory>();
}

CharacterStateID CharacterStateMachine::currentStateID() const {
    const CharacterState* state = currentGameplayState();
    // With no current state this gives None, so callers can compare ids without a null check.
    return state ? state->stateID() : CharacterStateID::None;
}

} // namespace Moxhaven::Game
