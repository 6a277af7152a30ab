/*
 * Records just the registrations that the bus accepted, so a rejected duplicate is not removed on
 * its behalf later.
 */
#include "framework/runtime/events/event_register_helper.h"

namespace Brask {

void EventRegisterHelper::Register(EnumKey key, OnEvent l) {
    if (eventSystem->Register(key, l)) m_DataList.push_back({key.value(), std::move(l)});
}

void EventRegisterHelper::UnRegisterAll() {
    for (; !m_DataList.empty(); m_DataList.pop_back()) {
        if (eventSystem) eventSystem->UnRegister(m_DataList.back().m_Key, m_DataList.back().m_Listener);
    }
}

void EventRegisterHelper::Reset() {
    // Must come before the bus is detached: without a bus, the records are dropped and the
    // listeners stay registered.
    UnRegisterAll();
    eventSystem = nullptr;
}

} // namespace Brask
