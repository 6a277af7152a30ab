#pragma once

#include "game/model/character_state.h"

namespace Moxhaven::Game {

/// What a disciple's errands share: the tip over its head on the way, then a looping clip and a progress bar at the
/// place of work, both gone when the state ends.
class CharacterStateAtWork : public CharacterState {
public:
    void Exit(ICharacterStateHander* handler) override;

protected:
    using CharacterState::CharacterState;

    /// At the place of work: false when the disciple has been given something else to do on the way. Each round of
    /// the clip ends with `eachRound`.
    bool StartWorking(std::string_view clip, Action eachRound) const;
    /// The experience an errand gives at the lobby's present level.
    static int WorkExp();

    Ref<CharacterController> m_Controller;
};

} // namespace Moxhaven::Game
