/*
 * Runs the SDK's interstitial, rewarded, splash and banner ads. DoPreLoadAd makes m_Ad once,
 * attaches the callbacks and only then calls Load, so a result that comes at once still finds its
 * handler; the show and hide steps reuse that object. The splash makes its MediationAd directly,
 * without CreateAd, so it subscribes to no events and asks for no load here. Banners also use
 * m_IsShowing to decide whether a refresh may load.
 */
#include "services/ads/mediation/mediation_handlers.h"

#include "framework/runtime/android/display_metrics.h"
#include "services/ads/interfaces/ad_interface.h"

namespace Brask {

using enum MediationAdEvent;

bool MediationAdInterstitialHandler::DoPreLoadAd() {
    if (m_Ad) return true; // The SDK is loading the next one by itself.
    CreateAd(MediationAdKind::InterstitialAd);
    m_Ad.On(onAdClosed, {this, &AdHandler::HandleOnAdClosed});
    m_Ad.Load();
    return true;
}

bool MediationAdInterstitialHandler::DoShowAd() {
    m_Ad.Show(m_AdInterface->adSceneId());
    return true;
}

bool MediationAdRewardedVideoHandler::DoPreLoadAd() {
    // The SDK reloads by itself after the first Load, so a repeated preload requests nothing and
    // answers true only while no ad is ready.
    if (m_Ad) return !m_Ad.IsReady();
    CreateAd(MediationAdKind::RewardedVideoAd);
    m_Ad.On(onAdClicked, {this, &AdHandler::HandleOnAdClick});
    m_Ad.On(onAdClosed, {this, &AdHandler::HandleOnAdClosed});
    // Either of the two earns the reward.
    m_Ad.On(onVideoCompleted, {this, &AdHandler::HandleOnAdRewarded});
    m_Ad.On(onRewarded, {this, &AdHandler::HandleOnAdRewarded});
    m_Ad.OnFailedToLoad({this, [this](const MediationAdError& error) { HandleOnAdFailedToLoad(error.ToString()); }});
    m_Ad.Load();
    return true;
}

bool MediationAdSplashAdHandler::DoPreLoadAd() {
    if (!m_Ad) m_Ad = MediationAd(MediationAdKind::SplashAd, m_Config.unitIDAndroid);
    return true;
}

bool MediationAdSplashAdHandler::DoShowAd() {
    if (!m_Ad) return false;
    m_Ad.ShowSplash();
    return true;
}

bool MediationAdBannerHandler::DoPreLoadAd() {
    if (m_Config.unitIDAndroid.empty()) return false;
    if (m_Ad) return true;
    CreateAd(MediationAdKind::BannerAd);
    m_Ad.On(onAdClosed, {this, &AdHandler::HandleOnAdClosed});
    m_Ad.Load();
    return true;
}

bool MediationAdBannerHandler::DoShowAd() {
    if (!m_Ad) return false;
    m_IsShowing = true;
    SyncAdPosition();
    m_Ad.Show();
    return true;
}

void MediationAdBannerHandler::DoHideAd() {
    if (m_Ad) m_Ad.Hide();
}

bool MediationAdBannerHandler::DoRefreshAd() {
    if (m_IsShowing) LoadAgain();
    return m_IsShowing;
}

void MediationAdBannerHandler::SyncAdPosition() {
    if (!m_Ad) return;
    // The anchor crosses the bridge as its number, so reordering AdPosition would move banners.
    if (m_AdInterface->adPosition != AdPosition::CustomDefine)
        return m_Ad.SetAnchor(static_cast<int>(m_AdInterface->adPosition));
    m_Ad.SetPosition(m_AdInterface->adCustomGrid.x, m_AdInterface->adCustomGrid.y);
    m_Ad.Show();
}

Vec2 MediationAdBannerHandler::GetBannerSizeInPixel() const {
    const AdSize size = m_AdInterface->adSize;
    // A 320 by 50 banner at scale 3 gives 960 by 150.
    return Vec2(static_cast<float>(size.width), static_cast<float>(size.height)) * DisplayMetricsUtil::GetScale();
}

void MediationAdBannerHandler::DestroyAd() {
    m_IsShowing = false;
    // m_Ad is emptied before Destroy runs, so the next preload makes and subscribes a new object.
    if (m_Ad) std::exchange(m_Ad, {}).Destroy();
}

} // namespace Brask
