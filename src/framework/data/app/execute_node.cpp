/*
 * Runs the steps in list order and reports the overall progress. An empty list ends as soon as it
 * is started.
 */
#include "framework/data/app/execute_node.h"

#include "base/ref.h"

namespace Brask {

void ExecuteNodeContainer::Start() {
    m_CurrentIndex = -1;
    MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::Update() {
    if (!m_CurrentNode) return;
    m_CurrentNode->OnExecute();
    const auto count = static_cast<float>(m_NodeList.size());
    // With 4 steps, the second one (index 1) at half progress gives 0.5 / 4 + 1 / 4 * 1 = 0.375.
    m_TotalSchedule = m_CurrentNode->progress / count + 1 / count * static_cast<float>(m_CurrentIndex);
    On_ExecuteScheduleEvent(m_TotalSchedule);
    if (m_CurrentNode->isFinish) MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::MoveToNextUpdateFunc() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();
    if (++m_CurrentIndex >= std::ssize(m_NodeList)) {
        m_CurrentNode = nullptr;
        m_TotalSchedule = 1;
        // The listeners are taken out before they are called, so another run needs them added
        // again.
        return std::exchange(On_ExecuteContainerEndEvent, {})();
    }
    m_CurrentNode = &Require(m_NodeList[m_CurrentIndex]);
    m_CurrentNode->OnBegin();
    if (m_CurrentIndex == 0) On_ExecuteContainerBeginEvent();
    On_ExecuteTipsEvent(m_CurrentNode->tips);
}

} // namespace Brask
