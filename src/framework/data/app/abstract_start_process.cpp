/*
 * Drives a container of start-up steps from the module's own frame calls. The first step appended
 * creates the container; without one, nothing runs and the finish listener is not called.
 */
#include "framework/data/app/abstract_start_process.h"

#include "framework/runtime/actors/abstract_actor.h"
#include "framework/runtime/core/log.h"

namespace Brask {

void AbstractStartProcess::Append(std::shared_ptr<ExecuteNode> node) {
    if (!node) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_shared<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(node));
}

void AbstractStartProcess::OnComStart() {
    if (!m_ExecuteContainer) return;
    m_ExecuteContainer->On_ExecuteContainerEndEvent.Add({this, &AbstractStartProcess::OnAllExecuteNodeEnd});
    m_ExecuteContainer->Start();
}

void AbstractStartProcess::EachFrame() {
    // A copy of the pointer, because the last step's end drops the container.
    if (const auto container = m_ExecuteContainer) container->Update();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    // The listener runs while the container still exists, so it can still read a total schedule of
    // 1. Removing the module comes last.
    m_OnProcessFinish();
    m_ExecuteContainer = nullptr;
    actor()->RemoveCom(this);
}

} // namespace Brask
