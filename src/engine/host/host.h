#pragma once

#include "base/delegate.h"

class Window;

/// The life of the application as a phone would lead it, the same in a window and without one.
namespace Host {

/// One frame: input, the scene, then the preferences that it changed.
void Step(double elapsed);

/// Focus lost, then pause. No frame may run until `EnterForeground`.
void EnterBackground();
void EnterForeground();
/// Goes to the background if it is not there, then sends quit.
void Close();

/// Runs frames in real time until the window is closed or the game quits, then closes.
/// `onPause` hears of the window going to the background and coming back.
void Run(Window& window, const Delegate<void(bool paused)>& onPause);

} // namespace Host
