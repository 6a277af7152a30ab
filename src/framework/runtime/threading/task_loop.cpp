/*
 * Moves posted work from two pending lists behind a mutex into two running lists that the passes
 * work through without the lock. So an item may post more work while it runs without a deadlock. A
 * computation sends its result the same way, by posting a wrapper of itself to its source thread.
 */
#include "framework/runtime/threading/task_loop.h"

namespace Brask {

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    const std::scoped_lock lock(m_Lock);
    m_AddTaskList.push_back(std::move(task));
}

void TaskLoop::PostAction(Run<> action) {
    const std::scoped_lock lock(m_Lock);
    m_AddActionList.push_back(std::move(action));
}

template <class Item>
bool TaskLoop::TakePending(std::vector<Item>& pending, std::vector<Item>& running) {
    const std::scoped_lock lock(m_Lock);
    // Items left over when an earlier pass threw stay in front, so they run after the newcomers
    // and still count as work.
    running.insert(running.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending.clear();
    return !running.empty();
}

bool TaskLoop::OnceActionLoop() {
    const bool any = TakePending(m_AddActionList, m_ActionList);
    while (!m_ActionList.empty()) {
        const Run<> action = std::move(m_ActionList.back());
        m_ActionList.pop_back();
        action();
    }
    return any;
}

bool TaskLoop::OnceTaskLoop() {
    const bool any = TakePending(m_AddTaskList, m_TaskList);
    for (size_t i = m_TaskList.size(); i-- > 0;) {
        // The slot stays empty unless the task asks to run again, so one that throws is gone too.
        std::shared_ptr<IThreadTask> task = std::move(m_TaskList[i]);
        if (task && !task->Execute()) m_TaskList[i] = std::move(task);
    }
    std::erase(m_TaskList, nullptr);
    return any;
}

bool TaskLoop::OnceLoop() {
    const bool ranActions = OnceActionLoop();
    // The tasks come first in this expression, because `ranActions ||` in front would skip them
    // whenever an action ran.
    return OnceTaskLoop() || ranActions;
}

bool ResultTask::Execute() {
    if (m_Task) m_Task->ProcessResult();
    return true;
}

void CalculateResultTask::SendResult() {
    // `shared_from_this` throws unless a `shared_ptr` already owns this task.
    if (m_SourceThread) m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
}

} // namespace Brask
