/*
 * Fills two registries with this module's types: analytics adapters go in one under their common
 * interface, and scene components go in the other. It only registers types and creates none of
 * them.
 */
#include "services/platform/components.h"

#include "engine/assets/sprites.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "framework/data/images/net_image_view.h"
#include "framework/runtime/core/class_registry.h"
#include "framework/ui/lists/list_view.h"
#include "services/platform/analytics/adapters/attribution_data_adapter.h"
#include "services/platform/analytics/adapters/embed_sdk_adapter.h"
#include "services/platform/analytics/adapters/ga_sdk_adapter.h"
#include "services/platform/analytics/adapters/stats_adapters.h"
#include "services/platform/inter_scene/scene_handlers.h"
#include "services/platform/login/platform_login_mgr.h"
#include "services/platform/promotion/cross_extension.h"
#include "services/platform/qr/qr_code_demos.h"
#include "services/platform/real_name/real_name_panels.h"
#include "services/platform/social/rate_panels.h"

namespace Brask {

void RegisterPlatformComponents() {
    // A new adapter has to be added to this list before a configuration can select it by name.
    ClassRegistry<ISDKAdapter>::Add<AttributionDataAdapter, AppStatsAdapter, GASdkAdapter, EmbedSDKAdapter,
                                    GameStatsAdapter>();
    ComponentRegistry::Add<RealNamePanel, RealNameCommitPanel, RealNamePopPanel, RealNameChildProtectedPanel,
                           RealNameSkipPanel, RealNameTipPopPanel, RealNameGuestFinishPanel,
                           RealNameChildWarningPopPanel>();
    // The second rating panel is written with its namespace because the bare name already picks
    // the first.
    ComponentRegistry::Add<RatePanel, Moxhaven::Game::RatePanel, CrossExtensionPanel, CrossExtensionView>();
    // `FloatSceneViewer` does nothing when driven until a handler is given to it, so registering
    // it starts no scene.
    ComponentRegistry::Add<BaseLoginPanel, BasePlatformPanel, FloatSceneViewer, QRCodeDrawDemo, QRCodeScanDemo>();
}

} // namespace Brask
