/*
 * Leads from the logo to play. The logo panel and the start process run side by side, and each
 * reports its end by raising one counter. The second report starts the privacy check, whose
 * callback starts the gameplay and then requests the real-name check.
 */
#include "game/shell/startup/game_mgr.h"

#include "framework/runtime/core/log.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/startup/start_process_module.h"
#include "game/shell/startup/ui_data_module.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/startup/sdk_mgr.h"

namespace Moxhaven::Game {

GameMgr& GameMgr::S() {
    return s_Instance ? *s_Instance : *MonoSingleton::CreateMonoSingleton(s_Instance);
}

void GameMgr::InitGameMgr() {
    // There is nothing left to set up here: reaching this method through `S()` has already created
    // the manager.
    Log::i("Init[GameMgr]");
}

void GameMgr::ShowLogoPanel() {
    UIDataModule::RegisterStaticPanel();
    UIMgr::S().OpenTopPanel(UIID::LogoPanel, nullptr, Args{Action(this, &GameMgr::OnLogoPanelFinish)});
}

void GameMgr::OnActorStart() {
    AddMonoCom<StartProcessModule>()->SetFinishListener({this, &GameMgr::OnStartProcessFinish});
}

void GameMgr::OnLogoPanelFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::OnStartProcessFinish() {
    Log::i("Start process finished");
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::TryStartGameplay() {
    // Whichever finishes first leaves the counter at 1 and stops here; the other makes it 2 and
    // goes on, so their order does not matter.
    if (m_GameplayInitSchedule <= 1) return;
    Log::i("Start game play");
    SDKMgr::S().CheckPrivacy({this, &GameMgr::OnGamePrivacyChecked});
}

void GameMgr::OnGamePrivacyChecked() {
    GameplayMgr::S().InitGameplay();
    SDKMgr::S().RequestRealNameSys(SDKConfig::S().remoteConfUrl, "K862");
}

void GameMgr::StartGuide() {
    if (const Ref<IGuideModule> guide = GetCom<IGuideModule>()) guide->StartGuide();
}

} // namespace Moxhaven::Game
