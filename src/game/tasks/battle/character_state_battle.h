#pragma once

#include "base/geometry.h"
#include "game/model/character_state.h"
#include "game/tasks/battle/battle_state_machine.h"

namespace Moxhaven::Game {

/// The state of every fighter on the stage. It holds a smaller machine of its own, which the fighter's duel steers.
class CharacterStateBattle : public CharacterState, public IBattleStateHander {
public:
    using CharacterState::CharacterState;

    void Enter(ICharacterStateHander* handler) override;
    void Execute(ICharacterStateHander*, float dt) override { m_BattleStateMachine.UpdateState(dt); }

    CharacterController& GetCharacterController() override;
    CharacterStateBattle& GetBattleState() override { return *this; }

    BattleStateID CurState() const { return m_CurState; }
    /// Asking for the present state does nothing, and the dead stay down.
    void SetState(BattleStateID id);
    bool IsAttacking() const { return m_CurState == BattleStateID::Attack; }

    /// Draws one of the fighter's attacks.
    void SetNextAtkAnimName();
    const std::string& NextAtkAnimName() const { return m_NextAtkAnimName; }
    /// The nearest living opponent.
    Ref<CharacterController> FindTarget() const;

    /// For the next `Move`.
    Vec2 MoveTargetPos;
    /// For the next `Attacked`.
    float HitbackDistance = 0;

private:
    Ref<CharacterController> m_Controller;
    BattleStateMachine m_BattleStateMachine{this};
    BattleStateID m_CurState = BattleStateID::None;
    std::string m_NextAtkAnimName;
};

} // namespace Moxhaven::Game
