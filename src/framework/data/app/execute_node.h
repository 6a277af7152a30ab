// The steps of start-up, and the list that runs them one after the other, at most one a frame.
#pragma once

#include "base/delegate.h"

#include <memory>
#include <string>
#include <vector>

namespace Brask {

class ExecuteNode : public Object {
public:
    virtual void OnBegin() {}
    /// Every frame, at least once, until `isFinish` is set.
    virtual void OnExecute() {}
    virtual void OnEnd() {}

    std::string tips = "Default";
    float progress = 0; ///< Of this step, from 0 to 1.
    bool isFinish = false;
};

class ExecuteNodeContainer {
public:
    void Append(std::shared_ptr<ExecuteNode> node) { m_NodeList.push_back(std::move(node)); }
    void Start();
    /// The owner calls this every frame.
    void Update();

    float totalSchedule() const { return m_TotalSchedule; }
    /// Null before the start and after the end.
    ExecuteNode* currentNode() const { return m_CurrentNode; }

    Signal<float> On_ExecuteScheduleEvent;
    Signal<const std::string&> On_ExecuteTipsEvent;
    Signal<> On_ExecuteContainerBeginEvent, On_ExecuteContainerEndEvent;

private:
    void MoveToNextUpdateFunc();

    std::vector<std::shared_ptr<ExecuteNode>> m_NodeList;
    int m_CurrentIndex = -1;
    ExecuteNode* m_CurrentNode = nullptr;
    float m_TotalSchedule = 0;
};

} // namespace Brask
