/*
 * Loads, places and shows ads with a native layout, either as a view beside the game or full
 * screen. DoPreLoadAd checks layout() before it creates anything, since the shared creation and
 * placement steps use its result unchecked; it then makes the ad once, configures it and loads it.
 * The handlers differ in what follows: the plain view loads again when hidden, the one with
 * m_IsReady keeps an ad once found ready, the full-screen one loads at every preload, and the lazy
 * one loads unless its state is Loaded.
 */
#include "services/ads/mediation/mediation_mix_handlers.h"

#include "engine/render/screen.h"
#include "framework/runtime/android/display_metrics.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/threading/thread_mgr.h"
#include "services/ads/interfaces/ad_mix_interfaces.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {
namespace {

using enum MediationAdEvent;

// Layout sizes are in pixels, the SDK's in dp: at three pixels to the dp, 540 becomes 180.
int Dp(int pixels) {
    return DisplayMetricsUtil::PixelToDp(static_cast<float>(pixels));
}

void PostNotice(SDKEventID event) {
    ThreadMgr::S().mainThread().PostAction([event] { EventSystem::S().Send(event); });
}

} // namespace

template <class Kind>
const AdMixLayout* MediationMixHandler<Kind>::layout() const {
    return dynamic_cast<const AdMixLayout*>(this->m_AdInterface.get());
}

template <class Kind>
void MediationMixHandler<Kind>::CreateMixAd(MediationAdKind kind) {
    const auto onClicked = [this] {
        this->HandleOnAdClick();
        PostNotice(SDKEventID::OnMixViewViewClicked);
    };
    this->CreateAd(kind);
    this->m_Ad.On(onAdClicked, {this, onClicked});
    this->m_Ad.SetNativeLayout(layout()->adStyle, layout()->adInteractAreas);
}

template <class Kind>
void MediationMixHandler<Kind>::CreateMixView() {
    const auto onShown = [this] {
        this->m_IsShowing = true;
        this->HandleOnAdOpened();
    };
    CreateMixAd(MediationAdKind::MixViewAd);
    this->m_Ad.On(onAdShown, {this, onShown});
    // Zero or less means no fixed length, and the SDK is told nothing for that side.
    if (layout()->width > 0) this->m_Ad.SetWidth(Dp(layout()->width));
    if (layout()->height > 0) this->m_Ad.SetHeight(Dp(layout()->height));
}

template <class Kind>
void MediationMixHandler<Kind>::PlaceMixView() const {
    if (!this->m_Ad) return;
    const Vector2Int point = this->m_AdInterface->adCustomGrid;
    // With CUSTOM_POSITION the point stands alone; with other values it is sent together with the
    // anchor adMixPos.
    if (layout()->adMixPos == AdMixLayout::CUSTOM_POSITION) return this->m_Ad.SetPosition(point.x, point.y);
    this->m_Ad.SetPositionRelative(layout()->adMixPos, point.x, point.y);
}

// The member templates are defined only here, so a further Kind needs its own instantiation line
// or its users fail to link.
template class MediationMixHandler<AdMixHandler>;
template class MediationMixHandler<AdBannerHandler>;

bool MediationAdMixViewHandler::DoPreLoadAd() {
    if (!layout()) return false;
    if (m_Ad) return !m_Ad.IsReady();
    CreateMixView();
    // Virtual: MediationAdMixOnlyViewHandler shares this preload but overrides the step to send no
    // size.
    SetExpressSize();
    m_Ad.Load();
    return true;
}

void MediationAdMixViewHandler::SetExpressSize() const {
    m_Ad.SetExpressAdSize(Dp(layout()->width), Dp(layout()->height));
}

bool MediationAdMixViewHandler::DoShowAd() {
    if (!m_Ad) return false;
    m_IsShowing = true;
    SyncAdPosition();
    m_Ad.Show(m_AdInterface->adSceneId());
    return true;
}

void MediationAdMixViewHandler::DoHideAd() {
    if (!m_Ad) return;
    m_IsShowing = false;
    m_Ad.Hide();
    // Asks for the next ad at once, so that it can be loading before the next show.
    LoadAgain();
}

bool MediationAdMixOnlyViewHandler::isAdReady() {
    if (!m_Ad) return false;
    // Latched: once the SDK has said ready, later calls skip the question, and DoHideAd keeps the
    // ad instead of loading another.
    if (!m_IsReady) m_IsReady = m_Ad.IsReady();
    return m_IsReady;
}

bool MediationAdMixOnlyViewHandler::ShowAd() {
    Log::i("tuia_show");
    // Sent on each call, even if nothing gets shown; w_view_pic below follows only when DoShowAd
    // had an ad.
    DataAnalysisMgr::S().CustomEvent("w_read");
    return AdMixHandler::ShowAd();
}

bool MediationAdMixOnlyViewHandler::DoShowAd() {
    if (!m_Ad) return false;
    m_IsShowing = true;
    SyncAdPosition();
    m_Ad.Show();
    DataAnalysisMgr::S().CustomEvent("w_view_pic");
    return true;
}

void MediationAdMixOnlyViewHandler::DoHideAd() {
    if (!m_Ad) return;
    m_IsShowing = false;
    m_Ad.Hide();
    if (!m_IsReady) return LoadAgain();
    m_AdState = AdState::Loaded;
}

bool MediationAdMixFullScreenHandler::DoPreLoadAd() {
    if (!layout()) return false;
    if (!m_Ad) {
        CreateMixAd(MediationAdKind::MixFullScreenAd);
        m_Ad.On(onAdClosed, {this, &MediationAdMixFullScreenHandler::OnClosed});
        m_Ad.SetExpressAdSize(Dp(Screen::width()), Dp(Screen::height()));
    }
    m_Ad.Load();
    return true;
}

bool MediationAdMixFullScreenHandler::DoShowAd() {
    if (!m_Ad) return false;
    m_IsShowing = true;
    m_Ad.Show();
    return true;
}

void MediationAdMixFullScreenHandler::OnClosed() {
    // Cleared first, so that whatever HandleOnAdClosed sets off already finds the ad gone.
    m_IsShowing = false;
    HandleOnAdClosed();
    PostNotice(SDKEventID::OnFullMixViewClosed);
}

bool MediationAdMixViewLazyHandler::DoPreLoadAd() {
    if (m_Config.unitIDAndroid.empty() || !layout()) return false;
    if (!m_Ad) {
        CreateMixView();
        m_Ad.On(onAdShown, {this, &MediationAdMixViewLazyHandler::OnShown});
        m_Ad.Load();
    } else if (m_AdState != AdState::Loaded) {
        LoadAgain();
    }
    return true;
}

void MediationAdMixViewLazyHandler::OnShown() {
    m_IsShowing = true;
    HandleOnAdOpened();
    EventSystem::S().Send(SDKEventID::OnMixViewLazyViewShowed);
}

bool MediationAdMixViewLazyHandler::DoShowAd() {
    if (!m_Ad) return false;
    SyncAdPosition();
    m_Ad.Show();
    return m_IsShowing;
}

void MediationAdMixViewLazyHandler::DoHideAd() {
    if (!m_Ad) return;
    m_Ad.Hide();
    // No longer Loaded, so the next DoPreLoadAd takes its LoadAgain branch; leaving Loaded in
    // place would keep the old ad.
    m_AdState = AdState::NONE;
}

bool MediationAdMixViewLazyHandler::DoRefreshAd() {
    if (!m_IsShowing || !m_Ad) return false;
    LoadAgain();
    return true;
}

} // namespace Brask
