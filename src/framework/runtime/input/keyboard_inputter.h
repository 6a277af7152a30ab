#pragma once

// Watches keys, and calls back when each goes down, while it is held, and when it comes up.

#include "engine/input/input.h"
#include "framework/runtime/core/runner.h"

namespace Brask {

class IInputter {
public:
    virtual ~IInputter() = default;

    virtual bool isEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// `press` runs in every frame after that of `begin` for as long as the key is held.
    virtual void RegisterKeyCodeMonitor(KeyCode code, Run<> begin, Run<> end, Run<> press) = 0;
    /// Drops all monitors.
    virtual void Release() = 0;
    /// Once a frame.
    virtual void PostUpdate() = 0;
};

class KeyboardInputter final : public IInputter {
public:
    bool isEnabled() const override { return m_IsEnable; }
    void SetEnabled(bool enabled) override { m_IsEnable = enabled; }
    void RegisterKeyCodeMonitor(KeyCode code, Run<> begin, Run<> end, Run<> press) override;
    void Release() override { m_MonitorList.clear(); }
    void PostUpdate() override;

private:
    struct KeyCodeMonitor {
        void Step();

        KeyCode m_KeyCode;
        Run<> m_BeginDelegate, m_EndDelegate, m_PrecessingDelegate;
        bool m_IsPrecessing = false;
    };

    std::vector<KeyCodeMonitor> m_MonitorList;
    bool m_IsEnable = true;
};

} // namespace Brask
