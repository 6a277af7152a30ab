/*
 * Raises an interface's saved impression count and tells analytics, sending its name on each call
 * and a total such as "name-20" at multiples of ten.
 */
#include "services/ads/analysis/ad_analysis_mgr.h"

#include "base/format.h"
#include "engine/host/preferences.h"
#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask {

void AdAnalysisMgr::RecordAdReward(const std::string& adInterface) {
    const int count = Preferences::GetInt(adInterface) + 1;
    Preferences::SetInt(adInterface, count);
    if (count % 10 == 0) DataAnalysisMgr::S().CustomEvent("RewardCount", Format("{0}-{1}", adInterface, count));
    DataAnalysisMgr::S().CustomEvent("InterfaceCount", adInterface);
}

} // namespace Brask
