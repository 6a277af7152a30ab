/*
 * Adds the component types of the optional guide panels and clips to the component registry; the
 * commands are not among them.
 */
#include "guide/game/optional/components.h"

#include "engine/scene/component_registry.h"
#include "guide/game/optional/guide_words_panel.h"
#include "guide/game/optional/skip_guide.h"
#include "guide/game/optional/ui_clip.h"

namespace Moxhaven::Game {

void RegisterOptionalGuideComponents() {
    ComponentRegistry::Add<SkipGuidePanel, GuideWordsPanel, UIClipPanel, UIClipImage, UIClipMask>();
}

} // namespace Moxhaven::Game
