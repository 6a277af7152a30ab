#pragma once

#include "base/date_time.h"
#include "base/ref.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/input_observer.h"

namespace Moxhaven::Game {

/// Offers each touch on the world to the observers, highest layer first, until one claims it.
/// Observers may come, go or be destroyed at any time, also during a dispatch.
class InputMgr : public TSingleton<InputMgr> {
public:
    void Init();

    void AddTouchObserver(IInputObserver* ob);
    void RemoveTouchObserver(const IInputObserver* ob);

    /// A timer's callback, for a hint to an idle player.
    void CheckLongTimeNoTouch();

    bool IsDragEnabled = true;
    bool LongTimeNoTouch = false;

private:
    template <class... Extra>
    void Dispatch(bool (IInputObserver::*handler)(const Gesture&, Extra...), const Gesture& gesture, Extra... extra);
    void On_TouchStart(const Gesture& gesture);
    void On_TouchDown(const Gesture& gesture);
    void On_TouchUp(const Gesture& gesture);
    void On_Drag(const Gesture& gesture);
    void On_Swipe(const Gesture& gesture);
    bool IsListed(const IInputObserver* ob) const;

    std::vector<Ref<IInputObserver>> m_TouchObservers;
    bool m_IsTouchStartFromUI = false;
    DateTime m_Time; ///< Of the last touch.
};

} // namespace Moxhaven::Game
