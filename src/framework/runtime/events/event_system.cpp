#include "framework/runtime/events/event_system.h"

#include "framework/runtime/core/log.h"

namespace Brask {

/// The listeners of one key. A removed one leaves an empty slot, which is swept only while no dispatch is counting on
/// it.
class EventSystem::ListenerWrap {
public:
    bool Add(OnEvent listener) {
        if (m_Dispatches == 0) std::erase(m_EventList, nullptr);
        if (listener && std::ranges::find(m_EventList, listener) != m_EventList.end()) return false;
        m_EventList.push_back(std::move(listener));
        return true;
    }

    void Remove(const OnEvent& listener) {
        if (const auto found = std::ranges::find(m_EventList, listener); found != m_EventList.end()) *found = nullptr;
    }

    void RemoveAll() { std::ranges::fill(m_EventList, nullptr); }

    void Fire(int key, const Args& param) {
        const Dispatch dispatch(m_Dispatches);
        for (size_t i = NextFrom(0); i < m_EventList.size(); i = NextFrom(i + 1)) {
            const bool wasLast = NextFrom(i + 1) == m_EventList.size();
            m_EventList[i](key, param);
            // The last listener ends the dispatch by leaving, or one that leaves and joins again would run for ever.
            if (wasLast && !m_EventList[i]) return;
        }
    }

private:
    struct Dispatch {
        explicit Dispatch(int& count) : count(++count) {}
        ~Dispatch() { --count; }
        int& count;
    };

    size_t NextFrom(size_t index) const {
        while (index < m_EventList.size() && !m_EventList[index]) ++index;
        return index;
    }

    std::vector<OnEvent> m_EventList;
    int m_Dispatches = 0;
};

bool EventSystem::Register(EnumKey key, OnEvent fun) {
    std::shared_ptr<ListenerWrap>& wrap = m_AllListenerMap[key.value()];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    if (wrap->Add(std::move(fun))) return true;
    Log::w("Already Register Same Event:" + key.ToString());
    return false;
}

void EventSystem::UnRegister(EnumKey key, const OnEvent& fun) {
    if (const auto found = m_AllListenerMap.find(key.value()); found != m_AllListenerMap.end())
        found->second->Remove(fun);
}

bool EventSystem::Send(EnumKey key, const Args& param) {
    const auto found = m_AllListenerMap.find(key.value());
    if (found == m_AllListenerMap.end()) return false;
    const std::shared_ptr<ListenerWrap> wrap = found->second; // a listener may recycle this bus
    wrap->Fire(key.value(), param);
    return true;
}

void EventSystem::OnCacheReset() {
    for (const auto& [key, wrap] : m_AllListenerMap) wrap->RemoveAll();
    m_AllListenerMap.clear();
}

} // namespace Brask
