/*
 * Keeps the list of started routines and, in two passes chosen by `atFrameEnd`, resumes those
 * whose wait is over. Awaiting a `Wait` stores it in the routine's record for a later pass to
 * read. Stopping only marks the record, which a pass erases after its loop, together with the
 * coroutine frame.
 */
#include "engine/scene/routine.h"

#include "base/console.h"
#include "engine/scene/time.h"

struct RunningRoutine {
    Routine routine;
    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    Wait wait;
    int64_t waitingSince = 0;
    bool isOver = false;

    bool IsDue(bool atFrameEnd) const {
        if (isOver || wait.atFrameEnd != atFrameEnd) return false;
        // A wait begun in frame 7 is not due until frame 8, even if its condition holds at once.
        // An empty condition counts as met, which is all `NextFrame` needs.
        return atFrameEnd || (Time::frameCount() > waitingSince && (!wait.isOver || wait.isOver()));
    }
};

namespace {

/// Never destroyed: a routine's locals may name statics that are gone at exit.
std::vector<std::shared_ptr<RunningRoutine>>& AllRoutines() {
    static auto& routines = *new std::vector<std::shared_ptr<RunningRoutine>>;
    return routines;
}

} // namespace

void Wait::await_suspend(Routine::Frame frame) const {
    RunningRoutine& running = *frame.promise().running;
    running.waiting = frame;
    running.wait = *this;
    running.waitingSince = Time::frameCount();
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.atFrameEnd = true};
}

Wait WaitSeconds(float seconds) {
    return {[end = Time::time() + seconds] { return Time::time() >= end; }};
}

Wait WaitRealSeconds(float seconds) {
    return {[end = Time::unscaledTime() + seconds] { return Time::unscaledTime() >= end; }};
}

Wait WaitUntil(Delegate<bool()> condition) {
    return {std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto running = m_Running.lock();
    return running && !running->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto running = m_Running.lock()) running->isOver = true;
}

RoutineHandle RoutineHandle::Enlist(Routine routine) {
    // Read before the move below, which leaves `routine` without its frame.
    const Routine::Frame frame = routine.m_Frame;
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), frame});
    frame.promise().running = running.get();
    AllRoutines().push_back(running);

    RoutineHandle handle;
    handle.m_Running = running;
    return handle;
}

void RoutineHandle::Resume() const {
    const auto running = m_Running.lock();
    // This resumes the innermost frame. When that one finishes, its final suspend passes control
    // to its caller within this same call, so only the outermost frame tells whether the routine
    // is over.
    running->waiting.resume();
    if (!running->routine.m_Frame.done()) return;
    running->isOver = true;
    Guarded([&] { running->routine.await_resume(); });
}

void RoutineHandle::ResumeAllDue(bool atFrameEnd) {
    auto& routines = AllRoutines();
    // Indexed, with the size read anew, because a resumed routine may start others and make the
    // list grow.
    for (size_t i = 0; i < routines.size(); ++i) {
        RoutineHandle handle;
        handle.m_Running = routines[i];
        const bool survived = Guarded([&] {
            if (routines[i]->IsDue(atFrameEnd)) handle.Resume();
        });
        if (!survived) handle.Stop();
    }
    std::erase_if(routines, [](const auto& running) { return running->isOver; });
}
