#pragma once

// The two places where work can be posted: the main thread, and one worker.

#include "framework/runtime/core/mono_singleton.h"
#include "framework/runtime/threading/task_loop.h"

#include <thread>

namespace Brask {

/// Makes one pass over its loop every frame.
class MainThreadHandler : public TMonoSingleton<MainThreadHandler>, public IThreadHandler {
public:
    void PostTask(std::shared_ptr<IThreadTask> task) override { m_TaskLoop.PostTask(std::move(task)); }
    void PostAction(Run<> action) override { m_TaskLoop.PostAction(std::move(action)); }

private:
    void EachFrame() override { m_TaskLoop.OnceLoop(); }

    TaskLoop m_TaskLoop;
};

/// A thread that drains its loop, and sleeps when there is nothing to do.
class ThreadHandler final : public IThreadHandler {
public:
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() { SetRunning(false); }

    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Run<> action) override;

    bool isRunning() const { return m_IsRunning; }
    /// A worker that was stopped does not start again.
    void SetRunning(bool running);

private:
    void Work();
    void Wake();
    bool AcceptsWork() const;

    std::string m_ThreadName;
    TaskLoop m_TaskLoop;
    std::atomic<bool> m_IsRunning = true, m_ResetEvent = false;
    std::jthread m_Thread;
};

class ThreadMgr : public TSingleton<ThreadMgr> {
public:
    /// Start-up calls this on the main thread, because the manager's creation makes a component.
    void Init() {}
    void OnSingletonInit() override { m_MainThread = MainThreadHandler::SOrNull(); }

    IThreadHandler& workThread() { return m_WorkThread; }
    IThreadHandler& mainThread() { return *m_MainThread; }

private:
    Ref<MainThreadHandler> m_MainThread;
    ThreadHandler m_WorkThread{"WorkThread"};
};

} // namespace Brask
