// The application's entry: starts the game, and turns pause, focus and quit into events on the global bus.
#pragma once

#include "base/delegate.h"
#include "framework/runtime/core/mono_singleton.h"

namespace Brask {

/// Pause and focus come as pairs, so that every listener of the first event runs before any of the second.
namespace ApplicationEvents {

void SendPause(bool pauseStatus);
void SendFocus(bool focusStatus);
void SendQuit();

} // namespace ApplicationEvents

/// What the framework itself needs before the game's steps: the language, and the main thread's task loop.
void InitFramework();

template <class T>
class AbstractApplicationMgr : public TMonoSingleton<T> {
public:
    Signal<> onApplicationUpdate;
    /// Once a frame, when everything else has moved: the moment for overlays.
    Signal<> onApplicationOnGUI;

protected:
    void StartApp() {
        InitFramework();
        InitThirdLibConfig();
        InitAppEnvironment();
        StartGame();
    }

    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}

    void WhenStarted() override { StartApp(); }
    void EachFrame() override { onApplicationUpdate(); }
    void AfterFrame() override { onApplicationOnGUI(); }
    void WhenPaused(bool paused) override { ApplicationEvents::SendPause(paused); }
    void WhenFocused(bool focused) override { ApplicationEvents::SendFocus(focused); }
    void WhenQuitting() override { ApplicationEvents::SendQuit(); }
};

} // namespace Brask
