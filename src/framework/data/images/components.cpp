/*
 * Registers the two picture components in one call, so that ComponentRegistry knows both types.
 */
#include "framework/data/images/components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "framework/data/images/async_texture.h"
#include "framework/data/images/net_image_view.h"

void Brask::RegisterImageComponents() {
    ComponentRegistry::Add<AsyncTexture, NetImageView>();
}
