#pragma once

#include "framework/runtime/save/data_class_handler.h"
#include "game/model/saved/clan_data.h"
#include "game/model/saved/common_task_data.h"
#include "game/model/saved/countdown_data.h"
#include "game/model/saved/main_task_data.h"
#include "game/shell/save/game_data.h"
#include "game/shell/save/given_data.h"
#include "game/shell/save/player_data.h"

namespace Moxhaven::Game {

/// The save's file. A new handler loads it, and from then on writes changes by itself.
class GameDataHandler : public DataClassHandler<GameData> {
public:
    static inline DataDirtyRecorder s_DataDirtyRecorder;

    GameDataHandler() {
        s_DataDirtyRecorder.SetIsDirty(false);
        Load();
        EnableAutoSave();
    }

    const std::string& s_path() { return dataFilePath(); }
    static GameData* GetGameData() { return data().get(); }
};

} // namespace Moxhaven::Game
