/*
 * Subscribes to the gesture events and passes them to the observers through `Dispatch`. The list
 * is kept sorted by layer as observers are added, so a dispatch just walks it from the front.
 * Entries are `Ref`s that read as null once their observer is destroyed, and adding an observer
 * clears those out.
 */
#include "game/shell/input/input_mgr.h"

#include "base/wall_clock.h"
#include "framework/runtime/core/log.h"

namespace Moxhaven::Game {

void InputMgr::Init() {
    Gestures& gestures = Gestures::S();
    gestures.onTouchStart.Add({this, &InputMgr::On_TouchStart});
    gestures.onTouchDown.Add({this, &InputMgr::On_TouchDown});
    gestures.onTouchUp.Add({this, &InputMgr::On_TouchUp});
    gestures.onDrag.Add({this, &InputMgr::On_Drag});
    gestures.onSwipe.Add({this, &InputMgr::On_Swipe});
}

bool InputMgr::IsListed(const IInputObserver* ob) const {
    // Without the null test, a null `ob` would match the entry of a destroyed observer.
    return ob && std::ranges::any_of(m_TouchObservers, [ob](const auto& listed) { return listed.get() == ob; });
}

void InputMgr::AddTouchObserver(IInputObserver* ob) {
    if (!ob || IsListed(ob)) return;
    // Must precede the sort, which calls `GetSortingLayer` on every entry.
    RemoveTouchObserver(nullptr); // The destroyed ones.
    m_TouchObservers.emplace_back(ob);
    // Equal layers keep the order in which they were added: a new 5 joining 5 and 3 lands between
    // them. Layers are read only here, so a later change waits for the next addition.
    std::ranges::stable_sort(m_TouchObservers, std::greater(),
                             [](const auto& listed) { return listed->GetSortingLayer(); });
}

void InputMgr::RemoveTouchObserver(const IInputObserver* ob) {
    std::erase_if(m_TouchObservers, [ob](const auto& listed) { return listed.get() == ob; });
}

template <class... Extra>
void InputMgr::Dispatch(bool (IInputObserver::*handler)(const Gesture&, Extra...), const Gesture& gesture,
                        Extra... extra) {
    // The walk is over a copy, so handlers may change the list. An observer removed meanwhile is
    // skipped, and one added meanwhile waits for the next gesture. A handler that returns true
    // ends the walk only if its observer also blocks input.
    for (const Ref<IInputObserver>& ob : std::vector(m_TouchObservers)) {
        // One that its own touch has destroyed has surely used that touch up.
        if (IsListed(ob) && (*ob.*handler)(gesture, extra...) && (!ob || ob->BlockInput())) return;
    }
}

void InputMgr::On_TouchStart(const Gesture& gesture) {
    Dispatch(&IInputObserver::On_TouchStart, gesture);
}

void InputMgr::On_TouchDown(const Gesture& gesture) {
    m_Time = WallClock::Now();
    Dispatch(&IInputObserver::On_TouchDown, gesture);
}

void InputMgr::On_TouchUp(const Gesture& gesture) {
    Dispatch(&IInputObserver::On_TouchUp, gesture);
}

void InputMgr::On_Drag(const Gesture& gesture) {
    if (IsDragEnabled) Dispatch(&IInputObserver::On_Drag, gesture, m_IsTouchStartFromUI);
}

void InputMgr::On_Swipe(const Gesture& gesture) {
    Dispatch(&IInputObserver::On_Swipe, gesture);
}

void InputMgr::CheckLongTimeNoTouch() {
    Log::i("show hand click tip");
    LongTimeNoTouch = true;
}

} // namespace Moxhaven::Game
