/*
 * Registers the classes behind rewards, the bulletin board and kungfu. Components go to the
 * component registry, while condition checkers and reward handlers go to class registries of their
 * own.
 */
#include "game/tasks/components.h"

#include "engine/scene/component_registry.h"
#include "game/tasks/bulletin/bulletin_board_item.h"
#include "game/tasks/bulletin/bulletin_board_panel.h"
#include "game/tasks/bulletin/task_back_img.h"
#include "game/tasks/bulletin/task_collectable_item.h"
#include "game/tasks/bulletin/task_pos.h"
#include "game/tasks/kungfu/kungfu_panel_item.h"
#include "game/tasks/kungfu/learn_kungfu_panel.h"
#include "game/tasks/objectives/condition_checkers.h"
#include "game/tasks/objectives/reward_handlers.h"
#include "game/tasks/rewards/character_task_reward_bubble.h"
#include "game/tasks/rewards/character_work_reward_pop.h"
#include "game/tasks/rewards/promotion_panel.h"
#include "game/tasks/rewards/reward_info_item.h"
#include "game/tasks/rewards/reward_panel.h"

namespace Moxhaven::Game {

void RegisterTaskComponents() {
    ComponentRegistry::Add<RewardPanel, RewardPanelItem, RewardIInfoItem, PromotionPanel, CharacterWorkRewardPop,
                           CharacterTaskRewardBubble>();
    ComponentRegistry::Add<BulletinBoardPanel, BulletinBoardItem, BulletinBoardDisciple, TaskDetailsPanel, TaskBackImg,
                           TaskPos, TaskCollectableItem, TaskCollectableChick>();
    ComponentRegistry::Add<KungfuPanelItem, LearnKungfuPanel, LearnKungfuItem>();
    // TaskItem creates checkers and handlers by class name and merely logs one it can't find, so
    // these two calls must come before the first TaskItem is built.
    RegisterConditionCheckers();
    RegisterRewardHandlers();
}

} // namespace Moxhaven::Game
