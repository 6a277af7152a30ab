/*
 * Adds PoolObjectComponent to the ComponentRegistry when RegisterRuntimeComponents is called.
 */
#include "framework/runtime/components.h"

#include "engine/scene/component_registry.h"
#include "framework/runtime/pools/scene_node_pool.h"

void Brask::RegisterRuntimeComponents() {
    ComponentRegistry::Add<PoolObjectComponent>();
}
