// The spots of the sect's grounds that disciples appear at and wander between.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

class RandomWayPoints : public Component {
    COMPONENT(RandomWayPoints, Component)

public:
    /// Any way point that is not at `exceptPos`; that position itself when there is no other.
    Vec3 GetRandomWayPointPos(Vec3 exceptPos) const;

    std::vector<Ref<Node>> wayPointList;
    FIELDS(wayPointList)
};

} // namespace Moxhaven::Game
