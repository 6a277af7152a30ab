/*
 * Carries the session from loading into play. `InitGameplay` loads the save, sets up input and
 * audio, and raises `m_IsLoadingBarFinished`; before that, frames do nothing. The next frames wait
 * for the preloaders, then `StartGame` raises `m_IsGameStart`, and from the frame after it the
 * managers are updated. A new game also runs a chain of its own, from the story panel through
 * `RaiseLobby` to two timers. Pause and focus events are passed on to the time observers and the
 * save.
 */
#include "game/shell/gameplay/gameplay_mgr.h"

#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/host/preferences.h"
#include "engine/templates/template.h"
#include "framework/data/audio/audio_mgr.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/visitors/visitor_system.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/facilities/kitchen/food_recovery_system.h"
#include "game/model/event_id.h"
#include "game/model/item_types.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/audio/music_mgr.h"
#include "game/shell/gameplay/asset_preloader_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/gameplay/time_update_mgr.h"
#include "game/shell/input/developer_keys.h"
#include "game/shell/input/input_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/startup/game_mgr.h"
#include "services/ads/remote/remote_config_mgr.h"

namespace Moxhaven::Game {
namespace {

// Needs the inventory manager, which is null until `MainGameMgr::OnInit` has created it.
void Give(RawMaterial material, int count) {
    MainGameMgr::S().inventoryMgr()->AddItem(PropItem(material), count);
}

} // namespace

// A second call returns at the flag, so the pause and focus handlers are not registered twice. The
// flag goes up last, which keeps `EachFrame` idle until every step here is done.
void GameplayMgr::InitGameplay() {
    if (m_IsLoadingBarFinished) return;
    GameDataMgr::S().Init();
    resumeTime = PlayClock::Now();
    GameDataMgr::S().RecordPlayTime();
    AssetPreloaderMgr::S().Init();
    InputMgr::S().Init();
    AudioMgr::S().OnSingletonInit();
    EventSystem::S().Register(EngineEventID::OnApplicationPauseChange, {this, &GameplayMgr::OnGamePauseChange});
    EventSystem::S().Register(EngineEventID::OnApplicationFocusChange, {this, &GameplayMgr::OnGameFocusChange});
    AudioManager::S().OnInit();

    PlayerData& player = Player();
    // Filled in only while empty, so later sessions keep the date of the first one.
    if (player.firstPlayTime.empty()) player.firstPlayTime = WallClock::Now().ToString();
    RemoteConfigMgr::S().StartChecker(nullptr);
    m_IsLoadingBarFinished = true;
}

void GameplayMgr::EachFrame() {
    if (!m_IsLoadingBarFinished) return;
    if (m_IsGameStart) {
        MainGameMgr::S().OnUpdate();
        VisitorSystem::S().Update();
    } else if (AssetPreloaderMgr::S().IsPreloaderDone()) {
        StartGame();
    }
    DeveloperKeys::Update();
}

void GameplayMgr::StartGame() {
    // Raised before the steps below, so no later frame can enter `StartGame` again, even if one of
    // them throws.
    m_IsGameStart = true;
    CheckMedalRefresh();
    // Panels are set up at the UI's next re-sort, so the main menu finds the managers that are made below.
    UIMgr::S().ClosePanelAsUIID(UIID::LogoPanel);
    UIMgr::S().OpenPanel(UIID::WorldUIPanel);
    UIMgr::S().OpenPanel(UIID::MainMenuPanel);
    MusicMgr::S().PlayMenuMusic();
    // Has to come before `FirstLogin`, whose gifts go into the inventory made here.
    MainGameMgr::S().OnInit();
    FoodRecoverySystem::S().Init();
    VisitorSystem::S().Init();
    CountdownSystem::S().Init();
    GameMgr::S().StartGuide();
    FirstLogin();
}

void GameplayMgr::CheckMedalRefresh() const {
    // From a minute before the hour to the end of its second minute.
    const DateTime aMinuteOn = WallClock::Now().AddMinutes(1);
    // Looking a minute ahead turns a window around the hour into one simple range. At 23:59 the
    // shifted time is 0:00 and at 00:01 it is 0:02, so both send the gold event; at 00:02 it is
    // 0:03 and nothing is sent.
    if (aMinuteOn.Minute() > 2) return;
    if (aMinuteOn.Hour() == 0) EventSystem::S().Send(EventID::OnGoldMedalRefresh);
    if (aMinuteOn.Hour() == 12) EventSystem::S().Send(EventID::OnSilverMedalRefresh);
}

void GameplayMgr::FirstLogin() const {
    constexpr int kGift = 20;
    if (Preferences::GetInt(FIRST_GIFT_KEY) == 1) return;
    Give(RawMaterial::QingRock, kGift);
    Give(RawMaterial::WuWood, kGift);
    // Written after both gifts, so a run that breaks off between them leaves the key unset.
    Preferences::SetInt(FIRST_GIFT_KEY, 1);
}

// `isGuideStart` is set in the build step of `RaiseLobby`, not here, so a call made before that
// step shows the story again.
void GameplayMgr::CheckIsFirstGameStart() {
    if (Player().isGuideStart) return;
    EventSystem::S().Send(EventID::InGuideProgress, false);
    const std::string story[] = {"StoryPanel_Text_1", "StoryPanel_Text_2", "StoryPanel_Text_3", "StoryPanel_Text_4"};
    UIMgr::S().OpenPanel(UIID::StoryPanel, Args{Join(story, ","), Action(this, &GameplayMgr::RaiseLobby)});
}

void GameplayMgr::RaiseLobby() {
    constexpr Vec3 kLobbyPosition{7.07f, 2.34f};
    constexpr int kLeftoverWood = 10;

    EventSystem::S().Send(EventID::OnGuideDialog1, 1);
    Player().SetLobbyBuildeTime();
    const Ref<Node> smoke = Require(Assets::Find<Template>("BuildSmoke3_2")).Instantiate();
    smoke->SetPosition(kLobbyPosition);

    // Both lambdas run after this function has returned, so they hold the smoke by value. `build`
    // still looks up a child of it, so `clearUp` must come later: the lobby is unlocked at 0.5
    // seconds and the smoke is destroyed at 0.7.
    const auto build = [smoke] {
        smoke->Find("root/BuildingTZ")->SetActive(false);
        EventSystem::S().Send(EventID::OnStartUnlockFacility, FacilityType::Lobby);
        Give(RawMaterial::WuWood, kLeftoverWood);
        PlayerData& player = Player();
        player.isGuideStart = true;
        player.SetDataDirty();
    };
    const auto clearUp = [smoke] { smoke->Destroy(); };
    Timer::S().Post2Really(build, 0.5f);
    Timer::S().Post2Really(clearUp, 0.7f);
}

// The first argument is true when the game goes to the background. On the way back the observers
// hear `OnResume` before `resumeTime` moves, so during that call it still holds the earlier time.
void GameplayMgr::OnGamePauseChange(int, const Args& args) {
    if (args.Get<bool>(0)) return TimeUpdateMgr::S().Pause();
    TimeUpdateMgr::S().Resume();
    resumeTime = PlayClock::Now();
}

// Saves when focus is lost; gaining it does nothing.
void GameplayMgr::OnGameFocusChange(int, const Args& args) {
    if (args.Get<bool>(0)) return;
    GameDataMgr::S().RecordPlayTime();
    GameDataMgr::S().Save();
}

} // namespace Moxhaven::Game
