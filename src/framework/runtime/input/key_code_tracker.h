#pragma once

#include "framework/runtime/core/runner.h"

namespace Brask {

/// One press of the back key, which a listener of `BackKeyDown` may claim: `args.Get<KeyCodeEventInfo*>(0)->Process()`.
class KeyCodeEventInfo : public Object {
public:
    void Process() { m_IsProcess = true; }
    bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

/// Turns the back key into `BackKeyDown`. A press that nobody claims calls the default listener, and a second one
/// soon after quits, where the distribution channel allows it.
class KeyCodeTracker {
public:
    /// The preference that is 1 where a double press may quit.
    static constexpr const char* CHANNEL_EXIT_KEY = "channel_exit_key";

    void SetDefaultProcessListener(Run<> listener) { m_DefaultProcessListener = std::move(listener); }
    /// Once a frame.
    void PostUpdate();
    void ProcessKeyDown();

private:
    struct PressKeyRecord {
        double m_PressTime;
    };

    KeyCodeEventInfo m_BackKeyDownInfo;
    std::optional<PressKeyRecord> m_CurPressKeyRecord;
    Run<> m_DefaultProcessListener;
};

} // namespace Brask
