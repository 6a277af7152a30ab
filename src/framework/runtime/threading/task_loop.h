#pragma once

// Queues of actions and tasks that any thread may fill and one thread drains.

#include "framework/runtime/core/runner.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Brask {

class IThreadTask {
public:
    virtual ~IThreadTask() = default;
    /// True when the task is finished; otherwise it runs again in the next pass.
    virtual bool Execute() = 0;
    virtual void ProcessResult() = 0;
};

class IThreadHandler {
public:
    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(Run<> action) = 0;

protected:
    ~IThreadHandler() = default;
};

/// A pass runs the newest item first and leaves what is posted meanwhile to the next one. An item that throws is
/// dropped and ends its pass. Each pass tells whether there was anything to run.
class TaskLoop {
public:
    void PostTask(std::shared_ptr<IThreadTask> task);
    void PostAction(Run<> action);

    bool OnceActionLoop();
    bool OnceTaskLoop();
    bool OnceLoop();

private:
    template <class Item>
    bool TakePending(std::vector<Item>& pending, std::vector<Item>& running);

    std::mutex m_Lock; ///< Guards the two pending lists only.
    std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList, m_TaskList;
    std::vector<Run<>> m_AddActionList, m_ActionList;
};

class AbstractTask : public IThreadTask {
public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

/// Carries another task's result to the thread that it is posted to.
class ResultTask : public AbstractTask {
public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}
    bool Execute() override;

private:
    std::shared_ptr<IThreadTask> m_Task;
};

/// A computation for another thread. `SendResult` has its `ProcessResult` run on the thread that it came from.
class CalculateResultTask : public AbstractTask, public std::enable_shared_from_this<CalculateResultTask> {
public:
    explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}
    void SendResult();

private:
    IThreadHandler* m_SourceThread;
};

} // namespace Brask
