/*
 * Adds `ShareHideComponment` to the component registry when `RegisterDeviceComponents` is called.
 */
#include "framework/data/device/components.h"

#include "engine/scene/component_registry.h"
#include "framework/data/device/capture_helper.h"

void Brask::RegisterDeviceComponents() {
    ComponentRegistry::Add<ShareHideComponment>();
}
