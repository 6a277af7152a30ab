// Every errand, be it work or fetching materials, costs the same ration of food.
#pragma once

#include "game/model/define.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game::ErrandFood {

inline bool IsFoodEnough() {
    return GameDataMgr::S().GetPlayerData().GetFoodNum() >= Define::WORK_NEED_FOOD_COUNT;
}

inline void Take() {
    GameDataMgr::S().GetPlayerData().ReduceFoodNum(Define::WORK_NEED_FOOD_COUNT);
}

} // namespace Moxhaven::Game::ErrandFood
