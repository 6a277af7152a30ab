// A module that runs the steps of start-up, tells its listener, and then removes itself.
#pragma once

#include "framework/data/app/execute_node.h"
#include "framework/runtime/actors/com.h"

namespace Brask {

class AbstractStartProcess : public AbstractMonoModule {
public:
    void Append(std::shared_ptr<ExecuteNode> node);
    void SetFinishListener(Action listener) { m_OnProcessFinish = std::move(listener); }

    /// 0 again once it has finished.
    float totalSchedule() const { return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0; }
    ExecuteNodeContainer* executeContainer() const { return m_ExecuteContainer.get(); }

    void OnComStart() override;

protected:
    /// Where a subclass appends its steps.
    virtual void InitExechuteContainer() {}
    virtual void OnAllExecuteNodeEnd();

    void OnComAwake() override { InitExechuteContainer(); }
    void EachFrame() override;

private:
    std::shared_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    Action m_OnProcessFinish;
};

} // namespace Brask
