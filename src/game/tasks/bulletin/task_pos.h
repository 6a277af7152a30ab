#pragma once

#include "game/model/facility_types.h"
#include "game/tasks/bulletin/free_places.h"

namespace Moxhaven::Game {

/// The places of the sect that tasks use.
class TaskPos : public Component {
    COMPONENT(TaskPos, Component)

public:
    /// Wild things get each of the wild places once before any is used again.
    Vec2 GetTaskPos(CollectedObjType objType);
    Vec2 GetDoorPos() const;

private:
    Ref<Node> DrawWildPlace();

    Ref<Node> m_ClanDoorPos, m_FishingPos, m_WellPos, m_ChickPos;
    std::vector<Ref<Node>> m_PosList;
    FreePlaces m_UsePosList;

    FIELDS(m_ClanDoorPos, m_FishingPos, m_WellPos, m_ChickPos, m_PosList)
};

} // namespace Moxhaven::Game
