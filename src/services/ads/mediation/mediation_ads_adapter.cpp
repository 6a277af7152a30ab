/*
 * Connects the mediation SDK to the game's ads. Initialisation registers a tracker, passes on the
 * settings and then starts the SDK. From then on the tracker's callbacks turn each report into an
 * analytics event through SendAdEvent, separately from the handlers' own events. The Create
 * methods supply the handler for each kind of ad.
 */
#include "services/ads/mediation/mediation_ads_adapter.h"

#include "base/console.h"
#include "base/numbers.h"
#include "engine/bridge/android.h"
#include "framework/runtime/core/log.h"
#include "services/ads/mediation/ad_probe_mgr.h"
#include "services/ads/mediation/mediation_handlers.h"
#include "services/ads/mediation/mediation_mix_handlers.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/distribution_channel.h"

namespace Brask {
namespace {

using namespace DataAnalysisDefine;

// Must agree with the banner's place in typeDictionary, which is index 1.
constexpr int kBannerKind = 1;
/// What analytics calls each of the SDK's kinds: none, banner, interstitial, native, rewarded video, mixed view, mixed
/// full screen, splash and feed list.
constexpr std::array typeDictionary{"4", "0", "1", "3", "2", "unknown", "unknown", "5", "6"};

// The code is not the SDK's own number: kind 1, a banner, gives "0", and kind 4, a rewarded video,
// gives "2". The range is checked before the lookup, so -1 or 9 gives "unknown" instead of reading
// outside the nine entries.
const char* TypeCode(int kind) {
    return kind >= 0 && kind < std::ssize(typeDictionary) ? typeDictionary[kind] : "unknown";
}

} // namespace

// GetAdHandlerByPlatform compares this text exactly, including case.
std::string MediationAdsAdapter::adPlatform() const {
    return MediationSdk::PLATFORM;
}

bool MediationAdsAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig* /*adapterConfig*/) {
    // Off Android this returns before any call to the SDK, and reports that the adapter did not
    // start.
    if (!Android::IsPresent()) return false;

    // Registered before Start, so that the tracker is in place for the first ad events.
    RegisterTracker();
    MediationSdk::SetGdprConsent(true);
    // A missing channel and an empty one become the same case, and neither is passed to the SDK.
    const std::string channel = SplitAppHandler::GetChannelId().value_or("");
    if (!channel.empty()) MediationSdk::SetSegmentChannel(channel);
    Log::i("Starting ad mediation for app \"{0}\", channel \"{1}\"", MediationSdk::GetAppId(), channel);
    MediationSdk::Start();
    AdProbeMgr::S().Init();
    return true;
}

void MediationAdsAdapter::RegisterTracker() {
    // The inner lambda keeps only the pointer, so eventId must outlive the listener, as a string
    // constant does.
    const auto reportAs = [](const char* eventId) {
        return [eventId](const AndroidObject& info) { SendAdEvent(eventId, info); };
    };
    const auto onShown = [](const AndroidObject& info) {
        SendAdEvent(W_AD_IMP, info);
        // Every kind except a banner also counts as a watched ad, so one such impression sends two
        // events.
        if (info.Call<int>("getLineItemAdType") != kBannerKind) DataAnalysisMgr::S().CustomEvent(ATTR_WATCH_AD);
    };
    // The callbacks are matched by name, so these strings must equal the method names of the Java
    // interface.
    MediationSdk::RegisterTracker(AndroidObject::Implement(Advertisers::SimpleTrackerListenerClassName)
                                      .On("onAdShown", onShown)
                                      .On("onAdCallShow", reportAs(W_AD_SHOW))
                                      .On("onAdClicked", reportAs(W_AD_CLICK))
                                      .On("onAdClosed", reportAs(W_AD_CLOSE))
                                      .On("onRewarded", reportAs(W_AD_REWARD)));
}

void MediationAdsAdapter::SendAdEvent(const char* eventId, const AndroidObject& info) {
    // The SDK's network id is translated to the game's own platform index, and ATTR_SDK_NAME
    // carries that index as text.
    const int network = GetPlatformIndexByKelvadsdkIndex(info.Call<int>("getNetworkId"));
    // All five tracker events send this same set. The kind of ad goes under ATTR_AD_CLICK_TYPE
    // even when the event is not a click. ATTR_PID holds the network's unit id, and ATTR_AD_SOURCE
    // the mediation unit that it filled.
    DataAnalysisMgr::S().CustomEventDic(eventId, TextMap{{ATTR_SDK_ECPM, FloatText(info.Call<float>("getECPM"))},
                                                         {ATTR_SDK_NAME, std::to_string(network)},
                                                         {ATTR_PID, info.Call<std::string>("getNetworkAdUnitId")},
                                                         {ATTR_AD_SOURCE, info.Call<std::string>("getAdUnitId")},
                                                         {ATTR_AD_CLICK_TYPE, TypeCode(info.Call<int>("getAdType"))}});
}

// As with the other Create methods, each call makes a new handler with its own state and hands
// over the owning pointer. An AdInterface lists handlers by plain pointer, so the owner must keep
// this one alive for as long as it is listed.
AdHandlerPtr MediationAdsAdapter::CreateBannerHandler() {
    return std::make_shared<MediationAdBannerHandler>();
}
AdHandlerPtr MediationAdsAdapter::CreateInterstitialHandler() {
    return std::make_shared<MediationAdInterstitialHandler>();
}
AdHandlerPtr MediationAdsAdapter::CreateRewardVideoHandler() {
    return std::make_shared<MediationAdRewardedVideoHandler>();
}
AdHandlerPtr MediationAdsAdapter::CreateMixViewHandler() {
    return std::make_shared<MediationAdMixViewHandler>();
}
AdHandlerPtr MediationAdsAdapter::CreateMixOnlyViewHandler() {
    return std::make_shared<MediationAdMixOnlyViewHandler>();
}
AdHandlerPtr MediationAdsAdapter::CreateMixViewLazyHandler() {
    return std::make_shared<MediationAdMixViewLazyHandler>();
}
AdHandlerPtr MediationAdsAdapter::CreateMixFullScreenHandler() {
    return std::make_shared<MediationAdMixFullScreenHandler>();
}

} // namespace Brask
