/*
 * Runs the frames of the application and tells the scene when it loses or regains the foreground.
 * Run decides from the window whether to step a frame or stay in the background, and ends with
 * Close. The s_InBackground flag pairs each pause with one resume, however often the two functions
 * are called.
 */
#include "engine/host/host.h"

#include "base/console.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/host/window.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

#include <chrono>
#include <thread>

namespace {

bool s_InBackground = false;

/// Where the display's own rhythm is close to the target it does the pacing, and this must not sleep past it.
void WaitForNextFrame(double frameStart) {
    constexpr double kSlack = 0.0005;
    // At 60 frames a second this is about 16.2 ms after the frame began. If showing the frame took
    // longer, the duration is negative and the sleep returns at once.
    const double due = frameStart + 1.0 / Application::targetFrameRate() - kSlack;
    std::this_thread::sleep_for(std::chrono::duration<double>(due - WallClock::Uptime()));
}

} // namespace

void Host::Step(double elapsed) {
    Input::BeginFrame();
    Guarded([] { Gestures::S().LookUnderPointer(); });
    Scene::Step(elapsed);
    Preferences::SaveNewChanges();
}

void Host::EnterBackground() {
    if (std::exchange(s_InBackground, true)) return;
    Scene::SendFocus(false);
    Scene::SendPause(true);
    Preferences::Save();
}

void Host::EnterForeground() {
    if (!std::exchange(s_InBackground, false)) return;
    Scene::SendPause(false);
    Scene::SendFocus(true);
}

void Host::Close() {
    EnterBackground();
    Scene::SendQuit();
    // Listeners to the quit may have changed preferences since the background save.
    Preferences::Save();
    // Cleared without a resume, so that a later Run starts in the foreground.
    s_InBackground = false;
}

void Host::Run(Window& window, const Delegate<void(bool)>& onPause) {
    double lastFrame = WallClock::Uptime();
    for (window.PumpEvents(); !window.closeRequested() && !Application::TakeQuitRequest(); window.PumpEvents()) {
        // The flag still has its old value here, so onPause hears of each change once, before the
        // scene does.
        if (window.minimised() != s_InBackground) onPause(window.minimised());
        if (window.minimised()) {
            EnterBackground();
            continue;
        }
        EnterForeground();
        const double now = WallClock::Uptime();
        Step(now - std::exchange(lastFrame, now));
        window.Show();
        WaitForNextFrame(now);
    }
    Close();
}
