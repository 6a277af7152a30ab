/*
 * Runs one ad request from the builder's Show to a single result callback. OnPanelOpen filters the
 * request, then ShowAD tries the interface at m_AdIndex: a ready ad is shown, otherwise a timer
 * and the interface's load events call ShowAD again. Closing an ad moves m_AdIndex on and may
 * start a second one. A request ends through TryCloseSelfPanel, which sets m_IsFinish for
 * EachFrame to act on, and OnClose then reports the flags gathered on the way. The panel can be
 * reused, so OnPanelOpen must reset that state.
 */
#include "services/ads/panels/ad_displayer.h"

#include "framework/runtime/android/android_extensions.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "services/ads/ads_mgr.h"
#include "services/ads/analysis/ads_analysis_mgr.h"
#include "services/ads/views/loading_spin.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask {
namespace {

using namespace DataAnalysisDefine;

/// For each interface. A failed load uses one up.
constexpr int kMostWaitPeriods = 3;

} // namespace

const TDAdPlacement* AdDisplayer::AdDisplayerBuilder::placementData() const {
    return m_PlacementID.empty() ? nullptr : TDAdPlacementTable::GetData(m_PlacementID);
}

std::string AdDisplayer::AdDisplayerBuilder::GetAdInterfaceName(int index) const {
    const TDAdPlacement* row = placementData();
    // m_AdIndex is -1 before the first request and 2 after a second ad closes; both give an empty
    // name, which ends the request.
    if (!row || index < 0 || index >= GetAdInterfaceCount()) return {};
    return index == 0 ? row->adInterface0 : row->adInterface1;
}

void AdDisplayer::AdDisplayerBuilder::Show(std::string tag) {
    if (GetAdInterfaceName(0).empty()) return Log::e("Invalid First AD PlacementID.");
    m_AdTag = std::move(tag);
    if (const auto first = AdsMgr::S().GetAdInterfaceByPlacementID(m_PlacementID, 0)) first->SetAdSceneId(m_AdTag);
    UIMgr::S().OpenTopPanel(SDKUI::AdDisplayer, nullptr, Args{*this});
}

void AdDisplayer::OnOpen() {
    m_LoadingRoot->SetActive(false);
    m_MaskImg->SetEnabled(false);
}

void AdDisplayer::OnPanelOpen(const Args& args) {
    m_Builder = args.empty() ? std::nullopt : args[0].TryGet<AdDisplayerBuilder>();
    if (!m_Builder) return TryCloseSelfPanel();

    m_IsShowSuccess = m_IsRewardSuccess = m_IsClickAd = m_IsFinish = false;
    // In no-ads mode the callback gets true for both shown and rewarded, so the player has the
    // reward without an ad.
    if (!m_Builder->forceShow() && AdsMgr::S().isNoAdsMode()) return FinishWithoutAd(true);
    const TDAdPlacement* row = m_Builder->placementData();
    if (!row) return FinishWithoutAd(false);
    m_Placement = AdsMgr::S().GetAdPlacement(row->id);
    if (!row->isEnable) return FinishWithoutAd(row->rewardWhenDisable);
    if (!m_Placement || !m_Placement->IsTimeShowAble()) return FinishWithoutAd(false);

    CustomAdTag("request");
    CustomAdTag_RequestClick();
    m_AdIndex = m_WaitPeriods = 0;
    // -1 matches no index; a 0 left from the last request would make ShowAD return at once.
    m_ShownIndex = -1;
    ShowAD();
}

void AdDisplayer::FinishWithoutAd(bool rewarded) {
    m_IsShowSuccess = m_IsRewardSuccess = rewarded;
    TryCloseSelfPanel();
}

void AdDisplayer::TryCloseSelfPanel() {
    m_IsFinish = true;
    // Unbound now, since an ad event before the next frame could otherwise still change the
    // result.
    BindAdInterface(nullptr);
}

void AdDisplayer::EachFrame() {
    if (std::exchange(m_IsFinish, false)) CloseSelfPanel();
}

void AdDisplayer::OnClose() {
    CancelWaitAdLoading();
    BindAdInterface(nullptr);
    Tween::KillAll(m_LoadingRoot);

    // Taken out first, because the callback may ask for another ad and be given this very panel.
    const auto request = std::exchange(m_Builder, std::nullopt);
    if (!request || !request->onAdShowResultCallback()) return;
    Log::i("AD: onAdShowResultCallback {0} + {1} +{2}", m_IsShowSuccess, m_IsRewardSuccess, m_IsClickAd);
    request->onAdShowResultCallback()(m_IsShowSuccess, m_IsRewardSuccess, m_IsClickAd, request->rewardID());
}

void AdDisplayer::BeforDestroy() {
    // The interface was given a pointer to this panel as its listener, so that tie must end before
    // the panel does.
    BindAdInterface(nullptr);
    Super::BeforDestroy();
}

// Called for each load event and timer tick, so it must bear repeats. Once ad 0 is shown both
// indexes are 0 and it returns; the close raises m_AdIndex to 1 and lets it through again.
void AdDisplayer::ShowAD() {
    // Other units go on loading and failing while an ad is on screen.
    if (m_IsFinish || m_ShownIndex == m_AdIndex) return;
    BindAdInterface(nullptr);
    if (m_AdIndex >= AdDisplayerBuilder::GetAdInterfaceCount()) {
        CustomAdTag("failed");
        CustomAdTag_Complex("failed");
    }
    const std::string name = currentAdName();
    if (name.empty() || !ShowFullAd(name)) TryCloseSelfPanel();
}

bool AdDisplayer::ShowFullAd(const std::string& name) {
    const Ref<AdInterface> ad = AdsMgr::S().GetAdInterface(name);
    if (!ad) {
        Log::e("Not Find ADInterface:" + name);
        return false;
    }
    if (ad->isAdReady()) return ShowReadyAd(*ad);

    const int seconds = m_Builder->placementData()->maxWaitTime;
    // With a maxWaitTime of 5, tries 1 to 3 each wait and the fourth gives up, after about 15
    // seconds at most; a failed load ends its period early.
    if (seconds <= 0 || ++m_WaitPeriods > kMostWaitPeriods) return false;
    // Timer and listener come before PreLoadAd in case it reports a result before returning:
    // OnAdLoadEvent must then find a timer to cancel.
    StartWaitAdLoading(seconds);
    BindAdInterface(ad);
    ad->PreLoadAd();
    return true;
}

bool AdDisplayer::ShowReadyAd(AdInterface& ad) {
    if (ad.adType() == AdType::Interstitial) {
        // An interstitial in first place earns the reward without OnAdRewardEvent; in second place
        // it leaves the flag as it was.
        if (m_AdIndex < 1) m_IsRewardSuccess = true;
        AdsAnalysisMgr::S().AddInterShowCount();
    }
    if (!ad.ShowAd(m_Builder->rewardID())) return false;

    ad.SetAdTag(m_Builder->adTag());
    m_IsShowSuccess = true;
    m_ShownIndex = m_AdIndex;
    CustomAdTag(std::to_string(m_AdIndex));
    CustomAdTag_Complex("success");
    BindAdInterface(&ad);
    m_Placement->RecordShowTime();
    return true;
}

void AdDisplayer::BindAdInterface(AdInterface* ad) {
    if (m_AdInterface) m_AdInterface->RemoveAdEventListener(*this);
    m_AdInterface = ad;
    if (!ad) return;
    ad->SetAdEventListener(this);
    ad->SetAdSceneId(m_Builder->adTag());
}

void AdDisplayer::OnAdLoadEvent() {
    CancelWaitAdLoading();
    ShowAD();
}

void AdDisplayer::OnAdRewardEvent() {
    m_IsRewardSuccess = true;
    CancelWaitAdLoading();
    AdsAnalysisMgr::S().AddRewardShowCount();
}

void AdDisplayer::OnAdCloseEvent() {
    m_MaskImg->SetEnabled(true);
    CancelWaitAdLoading();
    ++m_AdIndex;
    // The second interface gets its own three periods.
    m_WaitPeriods = 0;
    CheckSecInterShow() ? ShowAD() : TryCloseSelfPanel();
}

// Reads the index that OnAdCloseEvent has already raised. With no second ad the request still ends
// with the flags that the first one set.
bool AdDisplayer::CheckSecInterShow() const {
    const std::string name = currentAdName();
    return !name.empty() && AdsMgr::S().GetAdInterface(name) && CustomExtensions::IsAfNonOrganic() &&
           AdsAnalysisMgr::S().IsSecInterAvaliable();
}

void AdDisplayer::StartWaitAdLoading(int seconds) {
    if (m_WaitTimer > 0) return;
    m_WaitTimer = Timer::S().Post2Really({this, &AdDisplayer::OnWaitTimeTick}, static_cast<float>(seconds));
    m_LoadingRoot->SetActive(true);
    StartLoadingSpin(*m_LoadingRoot);
}

void AdDisplayer::OnWaitTimeTick() {
    // Cancelled first, because StartWaitAdLoading does nothing while m_WaitTimer is positive.
    CancelWaitAdLoading();
    ShowAD();
}

void AdDisplayer::CancelWaitAdLoading() {
    if (m_WaitTimer <= 0) return;
    Timer::CancelAndForget(m_WaitTimer);
    if (m_LoadingRoot) m_LoadingRoot->SetActive(false);
}

void AdDisplayer::CustomAdTag(const std::string& state) const {
    const std::string& tag = m_Builder->adTag();
    // The tag AddFood gives AddFood-request, then AddFood-0 for the first ad shown and AddFood-1
    // for the second; an empty tag sends nothing.
    if (!tag.empty()) DataAnalysisMgr::S().CustomEvent(AD_DISPLAY, Format("{0}-{1}", tag, state));
}

void AdDisplayer::CustomAdTag_RequestClick() const {
    const std::string& tag = m_Builder->adTag();
    if (tag.empty()) return;
    DataAnalysisMgr::S().CustomEventDic(TT_AD_CLICK, TextMap{{TT_AD_POSITION, tag}});
    DataAnalysisMgr::S().OmbrelEvt_AdClick(tag);
}

void AdDisplayer::CustomAdTag_Complex(const std::string& state) const {
    const std::string& tag = m_Builder->adTag();
    if (tag.empty()) return;
    DataAnalysisMgr::S().CustomEventDic(TT_AD_SHOW, TextMap{{TT_AD_POSITION, tag}, {TT_IS_AD_SUCCESS, state}});
    DataAnalysisMgr::S().OmbrelEvt_AdShow(tag);
}

} // namespace Brask
