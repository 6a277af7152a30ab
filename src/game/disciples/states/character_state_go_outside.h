#pragma once

#include "game/model/character_state.h"

namespace Moxhaven::Game {

/// Walks out through the sect's gate, vanishes, and counts the duration of its task. It stays away afterwards.
class CharacterStateGoOutsideForTaskBattle : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Enter(ICharacterStateHander* handler) override;
    void Execute(ICharacterStateHander* handler, float dt) override;

private:
    void SetOff(CharacterController& disciple);

    /// Nothing until it has set off.
    std::optional<float> m_Time;
    bool m_HasArrived = false;
};

} // namespace Moxhaven::Game
