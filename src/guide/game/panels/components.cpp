/*
 * Makes the tutorial's panels and text widget known to the component registry, and gives the game
 * a way to create the guide.
 */
#include "guide/game/panels/components.h"

#include "engine/scene/component_registry.h"
#include "game/shell/widgets/circle_shader_control.h"
#include "guide/game/flow/guide_module.h"
#include "guide/game/panels/hint_panels.h"
#include "guide/game/panels/spotlight_panels.h"
#include "guide/game/panels/story_panel.h"

namespace Moxhaven::Game {

void RegisterTutorialComponents() {
    ComponentRegistry::Add<StoryPanel, StoryWithCircleMaskPanel, StoryPanel_SortText>();
    ComponentRegistry::Add<GuideMaskPanel, MyGuidePanel, MaskClickWorldPanel>();
    ComponentRegistry::Add<OptionalGuide, WorldGuideClickPanel, MyGuideTipsPanel, NoMaskClickPanel,
                           NoMaskWorldClickPanel>();
    // Only a factory is stored here; the module itself is made when the game calls it.
    GameMgr::makeGuideModule = [] { return std::make_shared<GuideModule>(); };
}

} // namespace Moxhaven::Game
