#pragma once

#include "base/fields.h"
#include "framework/runtime/save/data_dirty_handler.h"
#include "game/model/game_namespace.h"

#include <memory>

namespace Moxhaven::Game {

class PlayerData;
class ClanData;
class MainTaskData;
class CommonTaskData;
class CountdownData;

/// The root of the save. Its five records share one dirty flag, and are written together.
class GameData : public IDataClass {
public:
    GameData();

    void InitWithEmptyData() override;
    /// A record that the file lacks starts from its defaults; the others are kept.
    void OnDataLoadFinish() override;

    /// Whether this run began a new game, the save being absent or unusable.
    bool isNew() const { return m_IsNew; }

    std::shared_ptr<PlayerData> playerInfoData;
    std::shared_ptr<ClanData> clanData;
    std::shared_ptr<MainTaskData> mainTaskData;
    std::shared_ptr<CommonTaskData> commonTaskData;
    std::shared_ptr<CountdownData> countdownData;

private:
    void CreateMissingRecords();

    bool m_IsNew = false;

    FIELDS(playerInfoData, clanData, mainTaskData, commonTaskData, countdownData)
};

} // namespace Moxhaven::Game
