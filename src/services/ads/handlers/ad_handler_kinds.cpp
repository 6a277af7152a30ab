/*
 * Applies the rules for starting a load and showing an ad, leaving the network call itself to the
 * Do steps. A preloaded ad must be ready before it shows, while a banner needs only a load that
 * has begun and not failed.
 */
#include "services/ads/handlers/ad_handler_kinds.h"

#include "engine/scene/time.h"
#include "framework/runtime/core/log.h"
#include "services/ads/interfaces/ad_interface.h"
#include "services/platform/analytics/data_analysis_define.h"

namespace Brask {

bool PreloadedAdHandler::PreLoadAd() {
    // Only an idle unit may load, so a repeat call while it is Loading or Loaded sends no second
    // request.
    if (m_AdState != AdState::NONE || m_Config.unitIDAndroid.empty()) return false;
    if (!DoPreLoadAd()) {
        Log::i("AD-PreLoadAd:{0} - Failed", m_Config.id);
        return false;
    }
    m_AdState = AdState::Loading;
    m_AdInterface->adLogger().LogRequest(m_Config);
    Report(DataAnalysisDefine::W_AD_REQUEST);
    return true;
}

bool PreloadedAdHandler::ShowAd() {
    if (!isAdReady()) return false;
    if (DoShowAd()) m_AdState = AdState::Showing;
    return m_AdState == AdState::Showing;
}

int AdFullScreenHandler::failedWaitDuration() const {
    return AdInterface::AD_FAILED_WAIT_DURATION;
}

int AdFullScreenHandler::failedWaitAddOffset() const {
    return AdInterface::AD_FAILED_ADD_OFFSET;
}

bool AdFullScreenHandler::PreLoadAd() {
    const bool started = PreloadedAdHandler::PreLoadAd();
    if (started) Log::i("AD-PreLoadAd:{0} - Time:{1}", m_Config.id, static_cast<float>(Time::realtimeSinceStartup()));
    return started;
}

bool AdBannerHandler::ShowAd() {
    if (m_IsShowing || m_AdState == AdState::NONE || m_AdState == AdState::Failed || !DoShowAd()) return false;
    // Raised only after the network accepts, so a refused show can be tried again.
    m_IsShowing = true;
    return true;
}

} // namespace Brask
