/*
 * Keeps an interval and a running count for each type of action, in two maps of one shared
 * singleton. The interval must be set first: until then, adding to a type logs an error, returns
 * false and stores no count.
 */
#include "framework/data/device/ombrel_evt_define.h"

#include "framework/runtime/core/log.h"
#include "framework/runtime/core/singleton.h"

#include <map>

namespace Brask::OmbrelEvtDefine {
namespace {

struct Counters : TSingleton<Counters> {
    std::map<std::string, int> m_PlayerActionEvtIntervals;
    std::map<std::string, int64_t> m_PlayerActionCounts;
};

bool IsRegistered(const std::string& type) {
    return Counters::S().m_PlayerActionEvtIntervals.contains(type);
}

bool CheckRegistered(const std::string& type) {
    if (!IsRegistered(type)) Log::e("call OmbrelEvt_SetPlayerAction() to set interval first! error type: " + type);
    return IsRegistered(type);
}

} // namespace

void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount) {
    if (IsRegistered(type)) Log::w("same type has been set already, will update the interval: " + type);
    Counters::S().m_PlayerActionEvtIntervals[type] = interval;
    if (cleanCount) Counters::S().m_PlayerActionCounts[type] = 0;
}

bool AddPlayerActionCount(const std::string& type, int count) {
    if (!CheckRegistered(type)) return false;
    // A type without a count starts from 0. With an interval of 5 and steps of 3 the count goes to
    // 3, then 6, which returns true; the reset to 0 drops the 1 left over.
    int64_t& counted = Counters::S().m_PlayerActionCounts[type] += count;
    if (counted < GetActionIntervalFromType(type)) return false;
    counted = 0;
    return true;
}

int GetActionIntervalFromType(const std::string& type) {
    return CheckRegistered(type) ? Counters::S().m_PlayerActionEvtIntervals[type] : 0;
}

} // namespace Brask::OmbrelEvtDefine
