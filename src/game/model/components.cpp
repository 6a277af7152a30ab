/*
 * Adds RandomWayPoints to the component registry, as the model's one registration.
 */
#include "game/model/components.h"

#include "engine/scene/component_registry.h"
#include "game/model/random_way_points.h"

namespace Moxhaven::Game {

void RegisterModelComponents() {
    ComponentRegistry::Add<RandomWayPoints>();
}

} // namespace Moxhaven::Game
