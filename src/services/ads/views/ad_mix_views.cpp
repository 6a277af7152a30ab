/*
 * Binds a view to its placement's first ad interface, writes the wanted position into that
 * interface and has it show the ad. The base class handles placing and the background, while the
 * derived classes decide which kind of interface fits and how showing is done. One of them keeps a
 * retry timer, which has to be cancelled before its interface is replaced or hidden.
 */
#include "services/ads/views/ad_mix_views.h"

#include "base/numbers.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "framework/runtime/android/display_metrics.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "services/ads/ads_mgr.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {

void AbstractAdMixView::BindAdInterface(const std::string& placementID) {
    m_AdPlacementName = placementID;
    m_AdPlacement = AdsMgr::S().GetAdPlacement(placementID);
    m_AdInterface = placementID.empty() ? nullptr : AdsMgr::S().GetAdInterfaceByPlacementID(placementID, 0);
    // An interface of the wrong kind is dropped here, so a bound interface always has a layout.
    // Place relies on this when it uses LayoutOf without a check.
    if (!LayoutOf(m_AdInterface)) m_AdInterface = nullptr;
    ShowBackground(false);
}

void AbstractAdMixView::ShowAd(int x, int y, int pos) {
    if (!m_AdInterface) return;
    // The position is written first, so that the ad already finds it when DoShowAd runs.
    Place(x, y, pos);
    ShowBackground(true);
    DoShowAd();
}

void AbstractAdMixView::SetMixViewAdPosY(int x, int y, int pos) {
    if (!m_AdInterface) return;
    Place(x, y, pos);
    m_AdInterface->SyncAdPosition();
}

void AbstractAdMixView::HideAd() {
    if (!m_AdInterface) return;
    m_AdInterface->HideAd();
    ShowBackground(false);
}

void AbstractAdMixView::Place(int x, int y, int pos) {
    LayoutOf(m_AdInterface)->adMixPos = pos;
    m_AdInterface->adCustomGrid = {DisplayMetricsUtil::PixelToDp(static_cast<float>(x)),
                                   DisplayMetricsUtil::PixelToDp(static_cast<float>(AppropDifferScreenY(y)))};
}

int AbstractAdMixView::AppropDifferScreenY(int y) {
    if (Screen::height() > 2 * Screen::width()) {
        // On a tall screen the panels may begin below the top.
        UiRect& panels = UiRect::Of(*UIMgr::S().uiRoot()->panelRoot());
        // Subtracts the offset of the panels' top edge from its anchor. With a position of -40, a
        // size delta of -80 and a pivot of 0.5 the offset is -80, so y grows by 80.
        y -= TruncateToInt(panels.anchoredPosition().y + panels.sizeDelta().y * (1 - panels.pivot().y));
    }
    // Scales design pixels by the screen's width: on a screen 1.5 times as wide as the design, 200
    // becomes 300.
    return TruncateToInt(Screen::size().x / Screen::DESIGN_WIDTH * static_cast<float>(y));
}

void AbstractAdMixView::ShowBackground(bool shown) {
    if (m_ObjViewbg) m_ObjViewbg->SetActive(shown);
}

void AdMixViewView::BindAdInterface(const std::string& placementID) {
    // A pending retry would call TryShow, which uses the interface unchecked, and the new binding
    // may leave it null.
    Timer::CancelAndForget(m_RetryTimer);
    Super::BindAdInterface(placementID);
    if (m_AdInterface) m_AdInterface->SetAdSceneId(placementID);
}

void AdMixViewView::SetRetryParams(int dur, int count) {
    m_RetryDuration = dur;
    m_RetryCount = count;
}

void AdMixViewView::DoShowAd() {
    Timer::CancelAndForget(m_RetryTimer);
    // A duration below 1 turns retries off, leaving the single attempt just made.
    if (TryShow() || m_RetryDuration < 1) return;
    m_RetryTimer =
        Timer::S().Post2Scale({this, &AdMixViewView::TryShow}, static_cast<float>(m_RetryDuration), m_RetryCount);
}

bool AdMixViewView::TryShow() {
    if (!m_AdInterface->ShowAd("")) return false;
    // Stops the remaining repeats once an attempt succeeds, so the ad is not shown and recorded
    // again.
    Timer::CancelAndForget(m_RetryTimer);
    m_AdPlacement->RecordShowTime();
    EventSystem::S().Send(SDKEventID::OnMixViewViewShowed);
    return true;
}

void AdMixViewView::HideAd() {
    // Without this a pending retry could bring the ad back after it was hidden.
    Timer::CancelAndForget(m_RetryTimer);
    Super::HideAd();
}

void AdMixViewView::WhenDestroyed() {
    Timer::CancelAndForget(m_RetryTimer);
}

void AdMixViewLazyView::DoShowAd() {
    // The result is not consulted and there is no retry, unlike in TryShow; the show time is
    // recorded either way.
    m_AdInterface->ShowAd("");
    m_AdPlacement->RecordShowTime();
}

} // namespace Brask
