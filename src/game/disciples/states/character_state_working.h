#pragma once

#include "game/disciples/states/at_work_state.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

/// Runs to a facility's door and works there, until the work system's countdown ends and the pay is taken.
class CharacterStateWorking final : public CharacterStateAtWork {
public:
    using CharacterStateAtWork::CharacterStateAtWork;

    void Enter(ICharacterStateHander* handler) override;
    void Execute(ICharacterStateHander* handler, float dt) override;
    void Exit(ICharacterStateHander* handler) override;

    static std::string_view GetAnimName(FacilityType type);

private:
    void OnReachDestination() const;
    void OnFacilityWorkEnd(int key, const Args& param) const;
    void ApplyReward(FacilityType type) const;

    FacilityType m_FacilityType = FacilityType::None;
    std::string m_WorkStringId;
};

} // namespace Moxhaven::Game
