// The hub's operations that only repeat themselves to every adapter.

#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask {

// Adapters are called one after another on the caller's thread, so a slow one delays those behind
// it, and an exception would keep the call from them.
void DataAnalysisMgr::LevelBegin(Id levelID) {
    for (const auto& adapter : m_Adapters) adapter->LevelBegin(levelID);
}

void DataAnalysisMgr::LevelComplate(Id levelID) {
    for (const auto& adapter : m_Adapters) adapter->LevelComplate(levelID);
}

void DataAnalysisMgr::LevelFailed(Id levelID, Text reason) {
    for (const auto& adapter : m_Adapters) adapter->LevelFailed(levelID, reason);
}

// The once-only, dated and daily variants all end here. With an empty list the loop does nothing,
// yet the marks those variants have stored remain.
void DataAnalysisMgr::CustomEvent(Id eventID, const Arg& label) {
    for (const auto& adapter : m_Adapters) adapter->CustomEvent(eventID, label);
}

// Each adapter receives the same writable map, or null by default, so a change made by one is
// visible to the next.
void DataAnalysisMgr::CustomValueEvent(Id eventID, float value, const Arg& label, TextMap* dic) {
    for (const auto& adapter : m_Adapters) adapter->CustomValueEvent(eventID, value, label, dic);
}

void DataAnalysisMgr::CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) {
    for (const auto& adapter : m_Adapters) adapter->CustomValueEvent(eventID, value, label, dic);
}

void DataAnalysisMgr::CustomEventDuration(Id eventID, int64_t duration) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDuration(eventID, duration);
}

// The pair is not kept here; an adapter registered later does not get it.
void DataAnalysisMgr::CustomEventMapValue(Text key, Text value) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventMapValue(key, value);
}

void DataAnalysisMgr::CustomEventMapSend(Id eventID) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventMapSend(eventID);
}

void DataAnalysisMgr::Pay(double cash, double coin) {
    for (const auto& adapter : m_Adapters) adapter->Pay(cash, coin);
}

void DataAnalysisMgr::SetUserLevel(int level) {
    for (const auto& adapter : m_Adapters) adapter->SetUserLevel(level);
}

// The overload that takes a reference passes the address of its argument, often a temporary map
// built for the call. An adapter that needs the entries afterwards must copy them.
void DataAnalysisMgr::CustomEventDic(Id eventID, const TextMap* dic) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDic(eventID, dic);
}

void DataAnalysisMgr::CustomEventDic(Id eventID, const ValueMap* dic) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDic(eventID, dic);
}

void DataAnalysisMgr::CheckRemoteConfig() {
    for (const auto& adapter : m_Adapters) adapter->CheckRemoteConfig();
}

// The class name is not matched here: every adapter gets the list along with the name, and has to
// tell for itself whether it is meant.
void DataAnalysisMgr::AddIgnoreEvent(Text adapterClassName, const TextList& eventIDs) {
    for (const auto& adapter : m_Adapters) adapter->AddIgnoreEvent(adapterClassName, eventIDs);
}

void DataAnalysisMgr::AddWhiteListEvent(Text adapterClassName, const TextList& eventIDs) {
    for (const auto& adapter : m_Adapters) adapter->AddWhiteListEvent(adapterClassName, eventIDs);
}

} // namespace Brask
