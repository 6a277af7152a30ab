/*
 * Sends a disciple off on its task and counts the seconds spent into the task manager. SetOff runs
 * from Enter, or from the first Execute that finds a task, and picks up the saved time. Execute
 * then adds dt, from setting off and not from reaching the gate, until the duration is passed.
 */
#include "game/disciples/states/character_state_go_outside.h"

#include "engine/scene/scene.h"
#include "game/disciples/world/character_controller.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "game/tasks/bulletin/task_pos.h"

namespace Moxhaven::Game {

void CharacterStateGoOutsideForTaskBattle::Enter(ICharacterStateHander* handler) {
    m_Time.reset();
    m_HasArrived = false;
    // A disciple loaded in this state is given its task a little later.
    if (handler->GetCharacterController().CurTask()) SetOff(handler->GetCharacterController());
}

void CharacterStateGoOutsideForTaskBattle::SetOff(CharacterController& disciple) {
    const Ref<SimGameTask> task = disciple.CurTask();
    const int spent = MainGameMgr::S().commonTaskMgr()->GetTaskExecutedTime(task->TaskId());
    m_Time = static_cast<float>(spent);
    if (spent > 0) {
        // With 30 of 60 seconds saved it is hidden at once and counts on from 30; with 60 saved,
        // nothing is left to count.
        m_HasArrived = spent >= task->info().taskTime;
        disciple.HideBody();
    } else {
        disciple.MoveTo(Scene::FindComponent<TaskPos>()->GetDoorPos(), {&disciple, &CharacterController::HideBody});
    }
}

void CharacterStateGoOutsideForTaskBattle::Execute(ICharacterStateHander* handler, float dt) {
    CharacterController& disciple = handler->GetCharacterController();
    const Ref<SimGameTask> task = disciple.CurTask();
    if (task && !m_Time) SetOff(disciple);
    if (!task || m_HasArrived) return;

    const int duration = task->info().taskTime;
    *m_Time += dt;
    m_HasArrived = *m_Time > static_cast<float>(duration);
    // Whole seconds, capped at the duration: of 60, 59.9 is saved as 59 and 60.2 as 60.
    const int spent = m_HasArrived ? duration : static_cast<int>(*m_Time);
    MainGameMgr::S().commonTaskMgr()->SetTaskExcutedTime(task->TaskId(), spent);
}

} // namespace Moxhaven::Game
