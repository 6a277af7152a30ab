#pragma once

#include "framework/runtime/core/singleton.h"
#include "game/shell/save/game_data.h"
#include "game/shell/save/player_data.h"

namespace Moxhaven::Game {

class GameDataHandler;

/// The way to the save's records. They are the same objects for the whole run; before `Init`, asking for one throws.
class GameDataMgr : public TSingleton<GameDataMgr> {
public:
    /// Loads the save, or begins a new game.
    void Init();

    /// Null before `Init`.
    GameData* GetGameData() const;
    PlayerData& GetPlayerData() const;
    ClanData& GetClanData() const;
    MainTaskData& GetMainTaskData() const;
    CommonTaskData& GetCommonTaskData() const;
    CountdownData& GetCountdownData() const;
    GameDataHandler& gameDataHandler() const;

    /// Writes the file now, changed or not. A failure is logged, and the caller goes on.
    void Save();
    /// Notes the present as the last time of play.
    void RecordPlayTime() const;
    void ResetDailyData() const;
    void OnReset() const { GetPlayerData().OnReset(); }

    /// Deletes the save and every preference. Nothing is saved again in this run.
    void DeleteAccount();

private:
    void SaveChanges();
    /// Tells the player that the game cannot save and why, once until a save succeeds.
    void OnSaveFailed(const std::exception& error);

    std::shared_ptr<GameDataHandler> m_GameDataHandler;
    bool m_IsDeleted = false;
    bool m_HasToldSaveFailed = false;
};

/// The save's records that most of the game changes.
inline PlayerData& Player() {
    return GameDataMgr::S().GetPlayerData();
}
inline ClanData& Clan() {
    return GameDataMgr::S().GetClanData();
}

} // namespace Moxhaven::Game
