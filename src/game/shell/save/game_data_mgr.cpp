#include "game/shell/save/game_data_mgr.h"

#include "base/console.h"
#include "base/format.h"
#include "engine/host/preferences.h"
#include "framework/data/tables/guide_tables.h"
#include "framework/runtime/save/data_record.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/model/define.h"
#include "game/model/saved/countdown_data.h"
#include "game/shell/extensions/game_extensions.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/save/game_data_handler.h"

#include <filesystem>

namespace Moxhaven::Game {
namespace {

/// The preferences outlive a lost save, and an empty sect whose tutorial counts as finished cannot be played.
void ForgetTheTutorial() {
    IDataRecord& record = DataRecord::S();
    for (const TDGuide* guide : TDGuideTable::dataList()) {
        for (const std::string& key : {Format("guide_{0}", guide->id), Format("guidekey_{0}", guide->id)}) {
            if (record.GetInt(key) != 0) record.SetInt(key, 0);
        }
    }
    record.Save();
    Preferences::DeleteKey(GameplayMgr::FIRST_GIFT_KEY);
    Preferences::Save();
}

DateTime LastPlayTime(const PlayerData& player) try {
    return GameExtensions::GetTimeFromTimestamp(player.lastPlayTime);
} catch (const ParseError&) {
    return {}; // The record reports it where it reads it.
}

/// Play goes on from the latest time that the save has seen, wherever the clock was put meanwhile.
void ResumePlayClock(const PlayerData& player, const CountdownData& countdowns) {
    PlayClock::Reached(LastPlayTime(player));
    PlayClock::Reached(DateTime::ParseOrMin(player.GetFoodCoundDownTime()));
    for (const CountdownerPtr& cd : countdowns.countdownerData) PlayClock::Reached(DateTime::ParseOrMin(cd->startTime));
}

} // namespace

void GameDataMgr::Init() {
    m_GameDataHandler = std::make_shared<GameDataHandler>();
    if (GetGameData()->isNew()) ForgetTheTutorial();
    GetPlayerData().Init();
    ResumePlayClock(GetPlayerData(), GetCountdownData());
    // A preference that says "given" or "finished" must never reach the disk ahead of what was given.
    Preferences::BeforeWrite().Add({this, &GameDataMgr::SaveChanges});
}

GameData* GameDataMgr::GetGameData() const {
    return GameDataHandler::GetGameData();
}

PlayerData& GameDataMgr::GetPlayerData() const {
    return Require(Require(GetGameData()).playerInfoData);
}

ClanData& GameDataMgr::GetClanData() const {
    return Require(Require(GetGameData()).clanData);
}

MainTaskData& GameDataMgr::GetMainTaskData() const {
    return Require(Require(GetGameData()).mainTaskData);
}

CommonTaskData& GameDataMgr::GetCommonTaskData() const {
    return Require(Require(GetGameData()).commonTaskData);
}

CountdownData& GameDataMgr::GetCountdownData() const {
    return Require(Require(GetGameData()).countdownData);
}

GameDataHandler& GameDataMgr::gameDataHandler() const {
    return Require(m_GameDataHandler);
}

void GameDataMgr::Save() {
    if (!m_IsDeleted) Guarded([this] { gameDataHandler().Save(true); });
}

void GameDataMgr::SaveChanges() {
    if (!m_IsDeleted) gameDataHandler().Save(false);
}

void GameDataMgr::RecordPlayTime() const {
    GetPlayerData().SetLastPlayTime(GameExtensions::GetTimeStamp());
}

void GameDataMgr::ResetDailyData() const {
    Console::Error("ResetDailyData");
    GetPlayerData().ResetDailyData();
}

void GameDataMgr::DeleteAccount() {
    m_IsDeleted = true;
    GameDataHandler& handler = gameDataHandler();
    handler.DisableAutoSave();
    DataRecord::S().Reset();
    Preferences::DeleteAll();
    std::filesystem::remove(handler.s_path());
    handler.DeleteDamagedCopies();
    Preferences::SetInt(Define::LogoutKey, 1);
}

} // namespace Moxhaven::Game
