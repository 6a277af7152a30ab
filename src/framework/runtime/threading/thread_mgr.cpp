/*
 * Feeds a worker thread through its `TaskLoop` and an atomic flag that wakes it. A post queues the
 * item first and raises the flag second, and the worker lowers the flag before its next pass, so
 * no post is slept through. Stopping raises the flag too, and items still queued then are not run.
 */
#include "framework/runtime/threading/thread_mgr.h"

#include <pthread.h>

namespace Brask {

ThreadHandler::ThreadHandler(std::string threadName)
    : m_ThreadName(std::move(threadName)), m_Thread(&ThreadHandler::Work, this) {}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!AcceptsWork()) return;
    m_TaskLoop.PostTask(std::move(task));
    Wake();
}

void ThreadHandler::PostAction(Run<> action) {
    if (!AcceptsWork()) return;
    m_TaskLoop.PostAction(std::move(action));
    Wake();
}

void ThreadHandler::SetRunning(bool running) {
    if (m_IsRunning.exchange(running) != running) Wake();
}

bool ThreadHandler::AcceptsWork() const {
    if (!m_IsRunning) Log::w("Work Thread Not Start.");
    return m_IsRunning;
}

void ThreadHandler::Wake() {
    m_ResetEvent = true;
    m_ResetEvent.notify_one();
}

void ThreadHandler::Work() {
    pthread_setname_np(pthread_self(), m_ThreadName.c_str());
    while (m_IsRunning) {
        // Stays true if an exception ends the pass before the assignment, so leftover items get
        // another pass instead of a sleep.
        bool busy = true;
        ERunner::Run([&] { busy = m_TaskLoop.OnceLoop(); });
        if (busy) continue;
        m_ResetEvent.wait(false);
        m_ResetEvent = false;
    }
}

} // namespace Brask
