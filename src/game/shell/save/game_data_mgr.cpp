#include "game/shell/save/game_data_mgr.h"

#include "base/console.h"
#include "base/format.h"
#include "engine/host/preferences.h"
#include "framework/data/language/tr.h"
#include "framework/data/tables/guide_tables.h"
#include "framework/runtime/save/data_record.h"
#include "framework/runtime/timing/play_clock.h"
#include "framework/ui/messages/float_message.h"
#include "game/model/define.h"
#include "game/model/saved/countdown_data.h"
#include "game/shell/extensions/game_extensions.h"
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
    Preferences::Save();
}

/// Why a write failed, in the player's words.
std::string WhyNothingIsSaved(const std::exception& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    const int code = failure && failure->code().category() == std::generic_category() ? failure->code().value() : 0;
    if (code == ENOSPC || code == EDQUOT) return Tr("磁盘已满");
    if (code == EACCES || code == EPERM || code == EROFS) return Tr("没有写入的权限");
    return Tr("磁盘无法写入");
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
    // A countdown's start is no time that play reached when it is after its end: that is damage, and would move the
    // clock on so far that everything paid at once.
    for (const CountdownerPtr& cd : countdowns.countdownerData) {
        const DateTime start = DateTime::ParseOrMin(cd->startTime);
        if (start <= DateTime::ParseOrMin(cd->EndTime)) PlayClock::Reached(start);
    }
}

} // namespace

void GameDataMgr::Init() {
    m_GameDataHandler = std::make_shared<GameDataHandler>();
    GetGameData()->SettleWhatWasGiven(gameDataHandler().unreadable());
    if (GetGameData()->isNew()) ForgetTheTutorial();
    GetPlayerData().Init();
    ResumePlayClock(GetPlayerData(), GetCountdownData());
    // A preference that says "given" or "finished" must never reach the disk ahead of what was given.
    Preferences::BeforeWrite().Add({this, &GameDataMgr::SaveChanges});
    DataClassHandlerBase::WriteFailed().Add({this, &GameDataMgr::OnSaveFailed});
    DataClassHandlerBase::Written().Add({this, [this] { m_HasToldSaveFailed = false; }});
}

void GameDataMgr::OnSaveFailed(const std::exception& error) {
    // Every later save tries again, so once until one succeeds is enough.
    if (std::exchange(m_HasToldSaveFailed, true)) return;
    FloatMessage::S().ShowMsg(Tr("无法存档：{0}。游戏照常进行，稍后会再次尝试存档。", WhyNothingIsSaved(error)));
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
