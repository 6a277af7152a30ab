/*
 * Pays out the first reward of a task's table row, as coins to the player or as items to the
 * inventory, with the amount looked up at the time of claiming.
 */
#include "game/tasks/objectives/reward_handlers.h"

#include "framework/runtime/core/class_registry.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/task_tables.h"

namespace Moxhaven::Game {

void CoinRewardHandler::OnRewardClaimed() {
    const MainTaskItemInfo& task = Require(TDMainTaskTable::GetMainTaskItemInfo(m_TaskId));
    Player().AddCoinNum(task.GetRewardValue(0));
}

void ItemRewardHandler::OnRewardClaimed() {
    const MainTaskItemInfo& task = Require(TDMainTaskTable::GetMainTaskItemInfo(m_TaskId));
    // The id in the row is taken as a RawMaterial value.
    const PropItem material(static_cast<RawMaterial>(task.GetRewardId(0)));
    MainGameMgr::S().inventoryMgr()->AddItem(material, task.GetRewardValue(0));
}

void RegisterRewardHandlers() {
    // Registered under RewardHandlerBase, the type by which TaskItem asks for them.
    ClassRegistry<RewardHandlerBase>::Add<CoinRewardHandler, ItemRewardHandler, DefaultRewardHandler>();
}

} // namespace Moxhaven::Game
