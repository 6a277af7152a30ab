/*
 * Brings the program up: `AppLoader` calls up the `ApplicationMgr` singleton, whose overrides set
 * the frame rate, initialise `SDKMgr` and call on `GameMgr`.
 */
#include "game/shell/startup/application_mgr.h"

#include "base/type_name.h"
#include "engine/host/application.h"
#include "framework/runtime/core/log.h"
#include "game/shell/startup/game_mgr.h"
#include "services/ads/ads_mgr.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_mgr.h"

namespace Moxhaven::Game {

void AppLoader::WhenCreated() {
    // The result is dropped because the call is made only to create the manager.
    ApplicationMgr::S();
    Log::i("Init[{0}]", TypeName(typeid(ApplicationMgr)));
}

void ApplicationMgr::InitThirdLibConfig() {
    Application::SetTargetFrameRate(60);
    SDKMgr::S().Init();
}

void ApplicationMgr::StartGame() {
    GameMgr::S().InitGameMgr();
}

void ApplicationMgr::InitSDK() {
    DataAnalysisMgr::S().Init();
    AdsMgr::S().Init();
}

} // namespace Moxhaven::Game
