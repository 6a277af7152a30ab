#include "game/facilities/work/errand_food.h"

#include "game/model/define.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

bool ErrandFood::IsFoodEnough() {
    return GameDataMgr::S().GetPlayerData().GetFoodNum() >= Define::WORK_NEED_FOOD_COUNT;
}

void ErrandFood::Take() {
    GameDataMgr::S().GetPlayerData().ReduceFoodNum(Define::WORK_NEED_FOOD_COUNT);
}

} // namespace Moxhaven::Game
