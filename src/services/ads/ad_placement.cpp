/*
 * Keeps track of when a placement last showed an ad and whether its interval has passed.
 * Placements with the same group number, 0 or above, share one time, so a show in one holds back
 * the others.
 */
#include "services/ads/ad_placement.h"

#include "engine/scene/time.h"
#include "framework/runtime/core/log.h"
#include "services/ads/ads_mgr.h"

namespace Brask {
namespace {

struct IntervalGroups : TSingleton<IntervalGroups> {
    std::map<int, float> m_TimeRecordMap;
};

float Now() {
    return static_cast<float>(Time::realtimeSinceStartup());
}

} // namespace

void AdPlacement::CheckAdInterfaceValid() const {
    for (const std::string& name : {m_Data.adInterface0, m_Data.adInterface1}) {
        if (!name.empty() && !AdsMgr::S().GetAdInterface(name))
            Log::e("Not Find AdInterface For AdPlacement:" + m_Data.id);
    }
}

float AdPlacement::lastShowTime() const {
    return isGrouped() ? IntervalGroups::S().m_TimeRecordMap[m_Data.timeIntervalGroup] : m_RecordShowTime;
}

void AdPlacement::RecordShowTime() {
    (isGrouped() ? IntervalGroups::S().m_TimeRecordMap[m_Data.timeIntervalGroup] : m_RecordShowTime) = Now();
}

// An interval below 1 sets no limit. With 30, a show at 100 seconds allows the next at 130, and
// the very first has to wait until 30 seconds after the start.
bool AdPlacement::IsTimeShowAble() const {
    return m_Data.timeInterval < 1 || Now() - lastShowTime() >= static_cast<float>(m_Data.timeInterval);
}

} // namespace Brask
