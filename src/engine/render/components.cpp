/*
 * Registers the camera, SortGroup and the sprite and mesh renderers with ComponentRegistry in a
 * single call.
 */
#include "engine/render/components.h"

#include "engine/assets/sprites.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"

void RegisterRenderComponents() {
    ComponentRegistry::Add<Camera, SortGroup, SpriteRenderer, MeshRenderer>();
}
