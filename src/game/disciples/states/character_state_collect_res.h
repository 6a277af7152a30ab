#pragma once

#include "game/disciples/states/at_work_state.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

class RawMatItem;
struct WorkConfigItem;

/// Goes to a raw-material node, collects there and brings the yield in. It keeps its own time, which is saved by the
/// second, so a restart carries on where it was.
class CharacterStateCollectRes final : public CharacterStateAtWork {
public:
    using CharacterStateAtWork::CharacterStateAtWork;

    void Enter(ICharacterStateHander* handler) override;
    void Execute(ICharacterStateHander* handler, float dt) override;
    void Exit(ICharacterStateHander* handler) override;

    static std::string_view GetCollectResAnim(CollectedObjType type);

private:
    void SetOff();
    void OnReachDestination();
    void ClaimReward() const;
    void Leave() const;

    CollectedObjType m_CollectedObjType = CollectedObjType::None;
    const WorkConfigItem* m_Work = nullptr;
    Ref<RawMatItem> m_RawMatItem;
    bool m_ReachTargetPos = false;
    float m_Time = 0;
};

} // namespace Moxhaven::Game
