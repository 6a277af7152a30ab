/*
 * Turns a touch on a bubble into the claim of the task that its disciple holds. The touch handler
 * decides whether the touch was meant for this bubble and finds the task's id. The claim then
 * frees the disciples on that task, settles it with the task manager, pays the reward and
 * announces the id. A bubble ignores touches until it has been given its controller.
 */
#include "game/tasks/rewards/character_task_reward_bubble.h"

#include "engine/input/collider.h"
#include "framework/runtime/events/event_system.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/input/input_mgr.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "game/tasks/rewards/reward_mgr.h"
#include "game/tasks/rewards/reward_panel.h"
#include "guide/engine/guide_mgr.h"

namespace Moxhaven::Game {

namespace {
/// Until the tutorial has come this far, a popup would be in its way.
constexpr int kRewardPopupGuide = 20;
} // namespace

void CharacterTaskRewardBubble::WhenCreated() {
    m_Collider = GetComponentInChildren<Collider>(true);
    InputMgr::S().AddTouchObserver(this);
}

void CharacterTaskRewardBubble::SetController(CharacterController* controller) {
    m_CharacterController = controller;
}

bool CharacterTaskRewardBubble::On_TouchStart(const Gesture& gesture) {
    // A claim sets the current task to null, so a second touch on this or a fellow disciple's
    // bubble stops here and pays nothing more.
    if (gesture.isOverUI || !m_CharacterController || !m_CharacterController->CurTask()) return false;
    // Every bubble observes the same touch, so each compares the collider that was hit with its
    // own; otherwise one touch would set off the claims of all.
    if (Collider::AtScreenPoint(gesture.position, MaskOf(Layer::Bubble)) != m_Collider) return false;
    Claim(m_CharacterController->CurTask()->TaskId());
    return true;
}

void CharacterTaskRewardBubble::Claim(int taskId) {
    // The task is shared, so one touch clears the bubble and the task of all who took part, not
    // just of the disciple touched.
    for (const auto& disciple : MainGameMgr::S().characterMgr()->GetAllCharacterInTask(taskId)) {
        disciple->HideTaskRewardBubble();
        disciple->SetCurTask(nullptr);
    }
    // By now the disciples found above have let go of the task, so none of them still holds it
    // while it is claimed.
    MainGameMgr::S().commonTaskMgr()->ClaimReward(taskId);

    if (const RewardPtr reward = RewardMgr::S().GetRewardBase(Require(TDCommonTaskTable::GetData(taskId)).reward)) {
        // The factor 1 pays the plain count. The popup pays nothing itself, so this must happen
        // even when the tutorial keeps the popup away.
        reward->AcceptReward(1);
        if (GuideMgr::IsGuideFinish(kRewardPopupGuide)) RewardPanel::Show({reward});
    }
    EventSystem::S().Send(EventID::OnCharacterTaskRewardClicked, taskId);
}

} // namespace Moxhaven::Game
