#pragma once

#include "framework/runtime/events/event_system.h"

namespace Brask {

/// Remembers one owner's registrations on one bus, so that it can drop them all at once.
class EventRegisterHelper final : public ICacheAble {
public:
    EventRegisterHelper() = default;
    explicit EventRegisterHelper(EventSystem& bus) : eventSystem(&bus) {}

    /// Throws when no bus is attached.
    void Register(EnumKey key, OnEvent l);
    void UnRegisterAll();
    /// Unregisters everything and detaches the bus.
    void Reset();
    void OnCacheReset() override { Reset(); }

    Ref<EventSystem> eventSystem;

private:
    struct EventRegisterUnit {
        int m_Key;
        OnEvent m_Listener;
    };

    std::vector<EventRegisterUnit> m_DataList;
};

} // namespace Brask
