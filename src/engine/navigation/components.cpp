/*
 * Registers the navigation component types with the component registry in a single call.
 */
#include "engine/navigation/components.h"

#include "engine/navigation/path_agent.h"
#include "engine/navigation/walk_map.h"
#include "engine/scene/component_registry.h"

void RegisterNavigationComponents() {
    ComponentRegistry::Add<PathAgent, WalkMap, WalkObstacle, WalkStair>();
}
