/*
 * Hands the shell's component types to `ComponentRegistry` through one function, so its caller
 * needs none of the headers of the single panels and widgets.
 */
#include "game/shell/components.h"

#include "engine/scene/component_registry.h"
#include "game/shell/assets/particle_auto_recycle.h"
#include "game/shell/camera/main_camera.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/input/press_buttons.h"
#include "game/shell/panels/effect_active_panel.h"
#include "game/shell/panels/log_panel.h"
#include "game/shell/panels/log_tools.h"
#include "game/shell/panels/logo_panel.h"
#include "game/shell/panels/main_menu_panel.h"
#include "game/shell/panels/settings_panels.h"
#include "game/shell/panels/world_ui_panel.h"
#include "game/shell/startup/application_mgr.h"
#include "game/shell/widgets/circle_shader_control.h"
#include "game/shell/widgets/clear_of_hud.h"
#include "game/shell/widgets/small_widgets.h"
#include "game/shell/widgets/ui_blink_image.h"

namespace Moxhaven::Game {

// The types are template arguments, fixed when this is compiled. A new component therefore needs
// both its header above and its name in one of these lists.
void RegisterShellComponents() {
    // `CustomShaderFinder` is declared beside `ParticleAutoRecycle`, so that header serves both.
    ComponentRegistry::Add<AppLoader, GameplayMgr, MainCamera, ParticleAutoRecycle, CustomShaderFinder>();
    ComponentRegistry::Add<LogoPanel, MainMenuPanel, WorldUIPanel, LogPanel, SettingPanel, UserAccountPanel>();
    ComponentRegistry::Add<ButtonClickStay, PolygonButton, CircleShaderControl, UIBlinkImage, ContentSizeFitter,
                           PanelRoot, ClearOfHud>();
    ComponentRegistry::Add<WorldUI_WorkTalk, EffectActivePanel, LogTools>();
}

} // namespace Moxhaven::Game
