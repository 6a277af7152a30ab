/*
 * Adds the guide's overlay panels and highlight mask to the registry of scene components.
 */
#include "guide/engine/components.h"

#include "engine/scene/component_registry.h"
#include "guide/engine/overlay_panels.h"

namespace Brask {

void RegisterGuideEngineComponents() {
    ComponentRegistry::Add<HighlightMaskPanel, GuideHandPanel, GuideHighlightMask>();
}

} // namespace Brask
