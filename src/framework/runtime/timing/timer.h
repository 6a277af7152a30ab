#pragma once

#include "framework/runtime/collections/binary_heap.h"
#include "framework/runtime/core/mono_singleton.h"
#include "framework/runtime/core/runner.h"
#include "framework/runtime/pools/object_pool.h"

namespace Brask {

/// Delayed and repeating callbacks, on real time or on game time. It also sends `OnDateUpdate` when the day of the
/// `PlayClock` changes.
///
/// A callback is given the number of its firing, from 1. `repeat` counts the firings, and a negative one never runs
/// out. Each repetition is measured from the frame of the one before, so none is made up for. An item that throws is
/// dropped.
class Timer : public TMonoSingleton<Timer> {
public:
    class TimeItem final : public ICacheAble, public std::enable_shared_from_this<TimeItem> {
    public:
        static std::shared_ptr<TimeItem> Allocate(Run<int> callback, float delayTime, int repeatCount);
        /// Null once the item is back in its pool.
        static TimeItem* GetTimeItemByID(int id);

        /// Also gives the item a new id. Ids count from 1 and are never reused.
        void Set(Run<int> callback, float delayTime, int repeatCount);
        void Cancel() { m_Callback = nullptr; }
        void OnTimeTick();
        void Recycle2Cache();
        void OnCacheReset() override;

        int id() const { return m_ID; }
        const Run<int>& callback() const { return m_Callback; }
        /// False once cancelled, or once the callback's owner is gone.
        bool isEnable() const { return static_cast<bool>(m_Callback); }
        bool NeedRepeat() const { return m_RepeatCount != 0; }
        float DelayTime() const { return m_DelayTime; }

        /// When the item is due, on its heap's clock.
        float sortScore() const { return m_SortScore; }
        void SetSortScore(float due) { m_SortScore = due; }
        void SetHeapIndex(int index) { m_HeapIndex = index; }
        template <class Heap>
        void RebuildHeap(Heap& heap) const {
            heap.RebuildAtIndex(m_HeapIndex);
        }

    private:
        int m_ID = -1;
        Run<int> m_Callback;
        float m_DelayTime = 0, m_SortScore = 0;
        int m_RepeatCount = 0, m_CallbackTick = 0, m_HeapIndex = 0;
    };

    // These answer the id by which the item can be cancelled.
    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    /// Once, at a local time, to the second.
    int Post2Really(Run<int> callback, DateTime toTime);
    int Post2Scale(Run<int> callback, float delay, int repeat = 1);
    int Post2Really(std::shared_ptr<TimeItem> item);
    int Post2Scale(std::shared_ptr<TimeItem> item);

    /// False for an id that is unknown or has run out. It needs no timer, so it is safe while quitting.
    static bool Cancel(int id);
    /// Cancels the item, and sets its holder's id to -1.
    static void CancelAndForget(int& id) { Cancel(std::exchange(id, -1)); }

    /// The two clocks as this frame began.
    float currentUnScaleTime() const { return static_cast<float>(Time::unscaledTime()); }
    float currentScaleTime() const { return static_cast<float>(Time::time()); }

    /// Drops every item, the day check included.
    void ResetMgr();

    void OnSingletonInit() override;

private:
    using Heap = BinaryHeap<TimeItem>;

    void EachFrame() override;
    static int Schedule(Heap& heap, float now, std::shared_ptr<TimeItem> item);
    static void FireDueItems(Heap& heap, float now);
    void OnPassDayEvent();

    Heap m_UnScaleTimeHeap{128, eBinaryHeapSortMode::kMin};
    Heap m_ScaleTimeHeap{128, eBinaryHeapSortMode::kMin};
    int m_LastDay4Year = 0;
};

/// Cancels the several timers of one owner together.
class TimerHelper {
public:
    void Add(int id) { m_Ids.push_back(id); }
    void Clear() {
        for (; !m_Ids.empty(); m_Ids.pop_back()) Timer::Cancel(m_Ids.back());
    }

private:
    std::vector<int> m_Ids;
};

} // namespace Brask
