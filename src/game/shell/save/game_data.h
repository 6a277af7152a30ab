#pragma once

#include "base/fields.h"
#include "base/json/json_mapper.h"
#include "framework/runtime/save/data_dirty_handler.h"
#include "game/model/game_namespace.h"

#include <memory>

namespace Moxhaven::Game {

class PlayerData;
class ClanData;
class MainTaskData;
class CommonTaskData;
class CountdownData;
class GivenData;

/// The root of the save. Its records share one dirty flag, and are written together.
class GameData : public IDataClass {
public:
    GameData();

    void InitWithEmptyData() override;
    /// A record that the file lacks starts from its defaults; the others are kept.
    void OnDataLoadFinish() override;

    /// Copies in what the preferences say was given, for the file to agree with them.
    void OnBeforeSave() override;

    /// Whether this run began a new game, the save being absent or unusable.
    bool isNew() const { return m_IsNew; }
    /// Makes the preferences say what the save says was given. A save from before it kept that, or whose copy could
    /// not all be read, learns it from them.
    void SettleWhatWasGiven(const JsonMapper::Unreadables& unreadable);

    std::shared_ptr<PlayerData> playerInfoData;
    std::shared_ptr<ClanData> clanData;
    std::shared_ptr<MainTaskData> mainTaskData;
    std::shared_ptr<CommonTaskData> commonTaskData;
    std::shared_ptr<CountdownData> countdownData;
    std::shared_ptr<GivenData> givenData;

private:
    void CreateMissingRecords();

    bool m_IsNew = false;

    FIELDS(playerInfoData, clanData, mainTaskData, commonTaskData, countdownData, givenData)
};

} // namespace Moxhaven::Game
