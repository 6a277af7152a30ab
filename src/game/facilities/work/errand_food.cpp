/*
 * Checks for and takes one fixed ration; Take does not check, so call IsFoodEnough before it.
 */
#include "game/facilities/work/errand_food.h"

#include "game/model/define.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

bool ErrandFood::IsFoodEnough() {
    return Player().GetFoodNum() >= Define::WORK_NEED_FOOD_COUNT;
}

void ErrandFood::Take() {
    Player().ReduceFoodNum(Define::WORK_NEED_FOOD_COUNT);
}

} // namespace Moxhaven::Game
