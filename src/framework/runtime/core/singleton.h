#pragma once

// The base of managers that are plain objects: `class Foo : public TSingleton<Foo>` is reached as `Foo::S()`.

#include "base/object.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace Brask {

class ISingleton {
public:
    /// One-time set-up. The instance is already reachable, so this may call code that asks for `S()`.
    virtual void OnSingletonInit() {}

protected:
    ~ISingleton() = default;
};

namespace Singletons {

/// Runs `reset` once, at the next `ResetAll`. This is how state kept in statics takes part.
void AtReset(std::function<void()> reset);
/// Drops every singleton, newest first, so that the next test starts like a new process. Clear the scene first.
void ResetAll();

} // namespace Singletons

template <class T>
class TSingleton : public Object, public ISingleton {
public:
    /// The instance, made on first use from any thread.
    static T& S() {
        if (T* instance = s_Initialised.load(std::memory_order_acquire)) return *instance;
        const std::scoped_lock lock(s_lock);
        return m_Instance ? *m_Instance : ResetInstance();
    }

    /// Replaces the instance by a new one. The old one lives on until `Singletons::ResetAll`: it may be the caller.
    static T& ResetInstance() {
        s_Initialised = nullptr;
        T* instance = m_Instance = new T();
        Singletons::AtReset([instance] {
            if (m_Instance == instance) s_Initialised = m_Instance = nullptr;
            delete instance;
        });
        static_cast<ISingleton*>(instance)->OnSingletonInit();
        s_Initialised = m_Instance;
        return *instance;
    }

private:
    static inline T* m_Instance = nullptr;
    /// Set once `OnSingletonInit` has returned; until then other threads wait at the lock.
    static inline std::atomic<T*> s_Initialised = nullptr;
    static inline std::recursive_mutex s_lock;
};

} // namespace Brask
