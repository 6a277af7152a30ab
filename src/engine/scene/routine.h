#pragma once

#include "base/delegate.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RunningRoutine;

/// A function that runs across frames, started with `Component::StartRoutine`:
///
///     Routine Lantern::Blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             Toggle();
///             co_await WaitSeconds(0.5f);
///         }
///     }
///
/// It may also `co_await` another routine. Take parameters by value and never write one as a capturing lambda:
/// references and captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        m_Frame.promise().running = caller.promise().running;
        m_Frame.promise().caller = caller;
        return m_Frame;
    }
    void await_resume() const {
        if (m_Frame.promise().failure) std::rethrow_exception(m_Frame.promise().failure);
    }

private:
    friend class RoutineHandle;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// What a routine waits for. Every wait but `EndOfFrame` lasts at least into the next frame.
struct Wait {
    Delegate<bool()> isOver;
    bool atFrameEnd = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
/// Scaled time.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait WaitUntil(Delegate<bool()> condition);

/// Names one started routine. An empty or stale handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// From inside the routine itself, it runs on to its next wait.
    void Stop() const;

private:
    friend class Component;
    friend class Scene;

    static RoutineHandle Enlist(Routine routine);
    static void ResumeAllDue(bool atFrameEnd);
    void Resume() const;

    std::weak_ptr<RunningRoutine> m_Running;
};
