#pragma once

#include "engine/input/gestures.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Something in the world that `InputMgr` offers touches to. A handler answers true when the gesture was its own.
/// Whatever implements this is also an `Object`, and leaves the list by itself when it is destroyed.
class IInputObserver {
public:
    virtual ~IInputObserver() = default;

    virtual bool On_TouchStart(const Gesture&) { return false; }
    virtual bool On_TouchDown(const Gesture&) { return false; }
    virtual bool On_TouchUp(const Gesture&) { return false; }
    virtual bool On_Swipe(const Gesture&) { return false; }
    virtual bool On_Drag(const Gesture&, bool /*isTouchStartFromUI*/) { return false; }
    virtual bool On_LongTap(const Gesture&) { return false; }

    /// Whether a gesture that it handled goes no further.
    virtual bool BlockInput() const { return true; }
    /// The highest is asked first.
    virtual int GetSortingLayer() const = 0;
};

} // namespace Moxhaven::Game
