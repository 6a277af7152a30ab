/*
 * Keeps items in two heaps, one for each clock, with the earliest due time on top, and fires the
 * due ones every frame. A map from id to item lets a caller cancel without searching a heap. An
 * item goes from the pool into the map, then into a heap, and after its last firing back to the
 * pool, which ends its id.
 */
#include "framework/runtime/timing/timer.h"

#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"

#include <unordered_map>

namespace Brask {
namespace {

using TimeItem = Timer::TimeItem;

// Bounds how late `OnDateUpdate` can be: about a minute after midnight, plus a frame.
constexpr float DAY_CHECK_SECONDS = 60;

struct LiveItems : TSingleton<LiveItems> {
    std::unordered_map<int, std::shared_ptr<TimeItem>> s_TimeItemMap;
    int s_NextID = 0;
};

} // namespace

std::shared_ptr<TimeItem> TimeItem::Allocate(Run<int> callback, float delayTime, int repeatCount) {
    std::shared_ptr<TimeItem> item = ObjectPool<TimeItem>::S().Allocate();
    item->Set(std::move(callback), delayTime, repeatCount);
    return item;
}

TimeItem* TimeItem::GetTimeItemByID(int id) {
    const auto& items = LiveItems::S().s_TimeItemMap;
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second.get();
}

void TimeItem::Set(Run<int> callback, float delayTime, int repeatCount) {
    m_Callback = std::move(callback);
    m_DelayTime = delayTime > 0 ? delayTime : 0; // a due time in the past could keep one frame firing for ever
    m_RepeatCount = repeatCount;
    m_CallbackTick = 0;
    m_ID = ++LiveItems::S().s_NextID;
    LiveItems::S().s_TimeItemMap[m_ID] = shared_from_this();
}

void TimeItem::OnTimeTick() {
    m_Callback(++m_CallbackTick);
    // A negative count is left alone and so never reaches 0. A count of 0 still fires once,
    // because `NeedRepeat` is asked only after the firing.
    if (m_RepeatCount > 0) --m_RepeatCount;
}

void TimeItem::Recycle2Cache() {
    ObjectPool<TimeItem>::S().Recycle(shared_from_this());
}

void TimeItem::OnCacheReset() {
    m_Callback = nullptr;
    m_CallbackTick = m_HeapIndex = 0;
    LiveItems::S().s_TimeItemMap.erase(std::exchange(m_ID, -1));
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    return Post2Really(TimeItem::Allocate(std::move(callback), delay, repeat));
}

int Timer::Post2Really(Run<int> callback, DateTime toTime) {
    // Whole seconds, cut towards zero: 90.7 seconds ahead becomes 90. A negative result is raised
    // to 0 by `Set`, so a time that has passed fires in the next frame.
    const int64_t seconds = (toTime - WallClock::Now()).ticks / TimeSpan::kTicksPerSecond;
    if (seconds < 0) Log::w("Timer Set Pass Time...");
    return Post2Really(std::move(callback), static_cast<float>(seconds));
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    return Post2Scale(TimeItem::Allocate(std::move(callback), delay, repeat));
}

int Timer::Post2Really(std::shared_ptr<TimeItem> item) {
    return Schedule(m_UnScaleTimeHeap, currentUnScaleTime(), std::move(item));
}

int Timer::Post2Scale(std::shared_ptr<TimeItem> item) {
    return Schedule(m_ScaleTimeHeap, currentScaleTime(), std::move(item));
}

int Timer::Schedule(Heap& heap, float now, std::shared_ptr<TimeItem> item) {
    item->SetSortScore(now + item->DelayTime());
    // Read before the move below, which leaves `item` empty.
    const int id = item->id();
    heap.Insert(std::move(item));
    return id;
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (item) item->Cancel(); // it leaves its heap when it comes to the top
    // Also true for an item that was cancelled before but has not yet left its heap.
    return item != nullptr;
}

void Timer::ResetMgr() {
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
}

void Timer::OnSingletonInit() {
    ResetMgr();
    // Noted before the first check, so that starting the game does not count as a change of date.
    m_LastDay4Year = PlayClock::Now().DayOfYear();
    Post2Really({this, &Timer::OnPassDayEvent}, DAY_CHECK_SECONDS, -1);
}

void Timer::EachFrame() {
    FireDueItems(m_UnScaleTimeHeap, currentUnScaleTime());
    FireDueItems(m_ScaleTimeHeap, currentScaleTime());
}

void Timer::FireDueItems(Heap& heap, float now) {
    while (const std::shared_ptr<TimeItem> item = heap.Top()) {
        // An item due exactly now waits. So one posted or repeated with no delay during this frame
        // fires in the next, and this loop comes to an end. A cancelled item is removed whatever
        // its due time.
        if (item->isEnable() && item->sortScore() >= now) return;
        // Taken off before it fires; an item that throws would otherwise stay on top and block the
        // heap every frame.
        heap.Pop();
        item->OnTimeTick();
        if (item->isEnable() && item->NeedRepeat()) {
            // Due again from `now`: with a delay of 1, an item due at 10.0 that fires at 10.3 is
            // next due at 11.3.
            Schedule(heap, now, item);
        } else {
            item->Recycle2Cache();
        }
    }
}

void Timer::OnPassDayEvent() {
    const int today = PlayClock::Now().DayOfYear();
    // Any difference counts, so the step from day 365 to day 1 is a change too.
    if (std::exchange(m_LastDay4Year, today) != today) EventSystem::S().Send(EngineEventID::OnDateUpdate);
}

} // namespace Brask
