/*
 * Adds the collider and the camera controls to ComponentRegistry in one call.
 */
#include "engine/input/components.h"

#include "engine/input/collider.h"
#include "engine/input/pan_zoom.h"
#include "engine/scene/component_registry.h"

void RegisterInputComponents() {
    ComponentRegistry::Add<Collider, PanZoomCamera, PanZoomInput>();
}
