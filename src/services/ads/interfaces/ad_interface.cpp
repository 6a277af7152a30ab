/*
 * Builds a slot's sorted list of handlers from the configuration table and relays their events to
 * the log and to one listener. Subclasses join in through the hooks around the creation of
 * handlers and through PreLoadAd, which both a failed load and a closed ad call to refill the
 * slot. Readiness is worked out on demand, and CheckAdState compares it with the last known value.
 */
#include "services/ads/interfaces/ad_interface.h"

#include "base/text.h"
#include "framework/runtime/core/log.h"
#include "services/ads/ad_adapter.h"
#include "services/ads/ads_mgr.h"
#include "services/ads/analysis/ads_analysis_mgr.h"
#include "services/ads/mediation/mediation_sdk.h"

namespace Brask {

// Until this runs, the settings are zero. A MAX_LOADED_AD_COUNT of 0 would make each waterfall
// tick return without loading, as a count of 0 already reaches it.
void AdInterface::RestoreDefaultSettings() {
    MAX_LOADING_AD_COUNT = 2;
    MAX_LOADED_AD_COUNT = 12;
    FULLSCREEN_AD_LOAD_OFFSET = 3;
    AD_FAILED_WAIT_DURATION = 50;
    AD_FAILED_ADD_OFFSET = 5;
}

void AdInterface::InitAdInterface(const std::string& interfaceName, int adType) {
    m_AdInterfaceName = interfaceName;
    m_AdType = adType;
    // Needs the name set above, by which the mixed slots look up their layout.
    InitInterfaceView();

    // Replaces the whole logger, so its name and enabled flag must be set after this.
    m_AdLogger = AdEventLogger(adType);
    m_AdLogger.adInterface = interfaceName;
    m_AdLogger.isEnable = isLogEnable();
    m_AdLogger.LogIPUInit();

    InitAdHandlerList();
}

void AdInterface::InitAdHandlerList() {
    BeforeAdHandlerInit();
    const auto rows = TDAdConfigTable::GetAdDataByInterface(m_AdInterfaceName);
    // With no rows, the first hook has run but the last hook and the sort are skipped.
    if (rows.empty()) return Log::w("Not Find AdConfig For Interface:" + m_AdInterfaceName);
    for (const TDAdConfig* row : rows) {
        AdHandler* handler = AdsMgr::S().CreateAdHandler(*row);
        if (!handler) continue;
        handler->SetAdInterface(*this);
        m_AdHandler.push_back(handler);
        ProcessNewAdHandler(*handler);
    }
    AfterAdHandlerInit();
    // A stable sort keeps units that compare equal in the order they were added.
    std::ranges::stable_sort(m_AdHandler, AdHandlerSorter);
}

void AdInterface::SetAdSceneId(const std::string& tag) {
    const TDAdSceneConfig* scene = TDAdSceneConfigTable::GetData(tag);
    m_AdSceneId = scene ? scene->sceneId : tag;
}

void AdInterface::SetAdEventListener(IAdInterfaceEventListener* listener) {
    m_EventListener = listener;
    // The placement follows the listener and is emptied when there is none.
    m_AdLogger.adPlacement = listener ? listener->adPlacementID() : "";
}

void AdInterface::RemoveAdEventListener(const IAdInterfaceEventListener& listener) {
    if (m_EventListener == &listener) SetAdEventListener(nullptr);
}

bool AdInterface::isAdReady() const {
    // This pacing applies here only. FirstReadyHandler and the full screen ShowAd look at the
    // units alone, so a caller that wants pacing must ask here first.
    if (m_AdType == AdType::Interstitial && !AdsAnalysisMgr::S().IsInterAvailable()) return false;
    return FirstReadyHandler() != nullptr;
}

bool AdInterface::CheckIsAdReady(const std::string& platform) const {
    // Only the argument is lowered, so a unit matches only if its configured platform is in lower
    // case.
    return std::ranges::any_of(m_AdHandler, [wanted = ToLower(platform)](AdHandler* handler) {
        return handler->isAdReady() && handler->adConfig().adPlatform == wanted;
    });
}

void AdInterface::CheckAdState() {
    const bool ready = isAdReady();
    // The new value is stored before the signal goes out, so a listener that calls back in does
    // not raise the same change twice.
    if (std::exchange(m_PreAdState, ready) != ready) On_AdStateUpdateEvent(ready);
}

AdHandler* AdInterface::FirstReadyHandler() const {
    const auto found = std::ranges::find_if(m_AdHandler, &AdHandler::isAdReady);
    return found == m_AdHandler.end() ? nullptr : *found;
}

AdHandler* AdInterface::GetAdHandlerByPlatform(const std::string& adPlatform) const {
    // Searches from the cheap end of the sorted list. If a network has units at 90, 60 and 20, the
    // one at 20 is found.
    const auto found = std::find_if(m_AdHandler.rbegin(), m_AdHandler.rend(), [&](const AdHandler* handler) {
        return handler->adAdapter()->adPlatform() == adPlatform;
    });
    return found == m_AdHandler.rend() ? nullptr : *found;
}

void AdInterface::ShowSplashAD() {
    MediationSdk::Start();
    for (AdHandler* handler : m_AdHandler) {
        if (handler->isAdReady() && handler->ShowAd()) m_IsShowing = true;
    }
}

void AdInterface::OnAdLoad(const TDAdConfig& config) {
    m_AdLogger.LogFill(config);
    if (m_EventListener) m_EventListener->OnAdLoadEvent();
}

void AdInterface::OnAdLoadFailed() {
    if (m_EventListener) m_EventListener->OnAdLoadFailedEvent();
    PreLoadAd();
}

void AdInterface::OnAdOpen() {
    // Mixed views are logged on opening, and without a config. The types in OnAdClose are logged
    // on closing.
    if (m_AdType == AdType::MixView || m_AdType == AdType::MixViewLazy) m_AdLogger.LogIPU(nullptr);
}

void AdInterface::OnAdClick() {
    if (m_EventListener) m_EventListener->OnAdClickEvent();
}

void AdInterface::OnAdReward() {
    m_HasReward = true;
    if (m_EventListener) m_EventListener->OnAdRewardEvent();
}

void AdInterface::OnAdClose(const TDAdConfig& config) {
    // Cleared before the listener hears of the close, so that it may show the next ad from inside
    // its callback.
    m_IsShowing = false;
    // A rewarded video counts only if OnAdReward came before the close.
    const bool counts = m_AdType == AdType::Interstitial || m_AdType == AdType::MixFullScreen ||
                        (m_AdType == AdType::RewardedVideo && m_HasReward);
    if (counts) m_AdLogger.LogIPU(&config);
    if (m_EventListener) m_EventListener->OnAdCloseEvent();
    PreLoadAd();
}

} // namespace Brask
