/*
 * Counts player actions by type and tells the caller when a type's count reaches its interval. The
 * interval must be set first; the counts live in a singleton in memory and end with the run.
 */
#include "services/platform/analytics/ombrel_evt_define.h"

#include "framework/runtime/core/log.h"
#include "framework/runtime/core/singleton.h"

#include <map>

namespace Brask::OmbrelEvtDefine {
namespace {

struct Counter {
    int interval = 0;
    int64_t count = 0;
};

struct Counters : TSingleton<Counters> {
    std::map<std::string, Counter> byType;
};

Counter* FindOrComplain(const std::string& type) {
    const auto found = Counters::S().byType.find(type);
    // The pointer stays valid when other types are added, as std::map does not move its entries.
    if (found != Counters::S().byType.end()) return &found->second;
    Log::e("call OmbrelEvt_SetPlayerAction() to set interval first! error type: " + type);
    return nullptr;
}

} // namespace

void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount) {
    const auto [entry, isNew] = Counters::S().byType.try_emplace(type);
    if (!isNew) Log::w("same type has been set already, will update the interval: " + type);
    // A kept count is not tested here: 8 with a new interval of 5 is reported at the next
    // addition.
    entry->second = {interval, cleanCount ? 0 : entry->second.count};
}

bool AddPlayerActionCount(const std::string& type, int count) {
    Counter* counter = FindOrComplain(type);
    if (!counter) return false;
    counter->count += count;
    if (counter->count < counter->interval) return false;
    // The surplus is dropped: 25 added at an interval of 10 gives one report, not two.
    counter->count = 0;
    return true;
}

int GetActionIntervalFromType(const std::string& type) {
    const Counter* counter = FindOrComplain(type);
    return counter ? counter->interval : 0;
}

} // namespace Brask::OmbrelEvtDefine
