#pragma once

#include "framework/runtime/actors/com.h"
#include "framework/runtime/input/key_code_tracker.h"
#include "framework/runtime/input/keyboard_inputter.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Watches the back key, and the function keys that developers use.
class InputModule : public AbstractModule {
private:
    void OnComAwake() override;
    void OnComLateUpdate(float dt) override;

    KeyboardInputter m_KeyboardInputter;
    KeyCodeTracker m_KeyCodeTracker;
};

} // namespace Moxhaven::Game
