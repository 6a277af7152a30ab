/*
 * Turns the fills, impressions and views of one interface into analytics events. The constructor
 * picks two event names by ad type, and the sending methods check isEnable, which starts out
 * false, so the owner has to switch it on. LogIPU also passes adInterface to AdAnalysisMgr as a
 * counter key, so that field must be set beforehand.
 */
#include "services/ads/analysis/ad_event_logger.h"

#include "framework/data/tables/ad_tables.h"
#include "services/ads/ad_types.h"
#include "services/ads/analysis/ad_analysis_mgr.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask {

using namespace DataAnalysisDefine;

// A type outside these branches, such as Banner or MixOnlyView, keeps both names empty, and the
// events that need them are skipped.
AdEventLogger::AdEventLogger(int adType) {
    if (adType == AdType::RewardedVideo) {
        m_IPUEventKey = REWARD_VIDEO_IPU;
        m_ImpressionKey = IMPRESSION_VIDEO;
    } else if (adType == AdType::Interstitial) {
        m_IPUEventKey = INTERSTITIAL_IPU;
        m_ImpressionKey = IMPRESSION_INTERSTITIAL;
    } else if (adType == AdType::MixView || adType == AdType::MixFullScreen || adType == AdType::MixViewLazy) {
        m_IPUEventKey = MIXVIEW_VIDEO_IPU;
        m_ImpressionKey = IMPRESSION_MIXVIEW;
    }
}

void AdEventLogger::LogIPUInit() const {
    if (isEnable && !m_IPUEventKey.empty()) DataAnalysisMgr::S().CustomEventDailySingle(m_IPUEventKey, "INIT", true);
}

void AdEventLogger::LogFill(const TDAdConfig& config) const {
    if (isEnable) DataAnalysisMgr::S().CustomEvent(AD_FILL_UNITID_COUNT, config.id);
}

void AdEventLogger::LogIPU(const TDAdConfig* config) const {
    if (!isEnable) return;
    if (!m_IPUEventKey.empty()) DataAnalysisMgr::S().CustomEventWithDate(m_IPUEventKey, "IPU", true);
    // Counted even when the type has no event names or no unit is given.
    AdAnalysisMgr::S().RecordAdReward(adInterface);
    if (config && !m_ImpressionKey.empty()) DataAnalysisMgr::S().CustomEvent(m_ImpressionKey, config->adPlatform);
}

void AdEventLogger::LogView_Complex(const std::string& label) const {
    if (isEnable)
        DataAnalysisMgr::S().CustomEventDic(TT_AD_VIEW, TextMap{{TT_AD_COMPLETE, label}, {TT_AD_POSITION, adTag}});
}

} // namespace Brask
