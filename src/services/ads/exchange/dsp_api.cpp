/*
 * Connects each public ad object to a client from the factory. A constructor builds the client and
 * subscribes to its events, so whatever the client raises is raised again by the ad, with the ad
 * as sender. Operations go the other way, straight to the client.
 */
#include "services/ads/exchange/dsp_api.h"

#include "services/ads/exchange/dsp_android.h"

namespace Brask::Dsp::Api {
namespace {

using namespace Common;
using namespace Platforms::ClientFactory;

/// Has `ad` raise each of these events whenever its client does.
template <class Events, class... Event>
void Forward(Events& client, Events& ad, Event... events) {
    // `Owner` is deduced apart from `Events`, because a pointer to an inherited member has the
    // base's type: `&AdEvents::OnAdFailedToLoad` belongs to `EventSource`.
    const auto forward = [&]<class Record, class Owner>(SenderEvent<Record> Owner::*event) {
        (client.*event).Add({&ad, [&ad, event](const Object*, const Record& record) { ad.Raise(ad.*event, record); }});
    };
    (forward(events), ...);
}

void ForwardAdEvents(AdEvents& client, AdEvents& ad) {
    Forward(client, ad, &AdEvents::OnAdLoaded, &AdEvents::OnAdShown, &AdEvents::OnAdClicked, &AdEvents::OnAdClosed,
            &AdEvents::OnAdFailedToLoad);
}

} // namespace

void DspMob::Init(const std::string& appId, const std::string& token, const std::string& pubName,
                  const std::string& domain) {
    DspClientInstance().Init(appId, token, pubName, domain);
}

DspBannerAd::DspBannerAd() : DspAd(BuildBannerClient()) {
    ForwardAdEvents(*mClient, *this);
}

DspInterstitialAd::DspInterstitialAd() : DspAd(BuildInterstitialClient()) {
    ForwardAdEvents(*mClient, *this);
}

DspRewardedVideoAd::DspRewardedVideoAd() : DspAd(BuildRewardedVideoClient()) {
    ForwardAdEvents(*mClient, *this);
    // `Events` is spelled out because the client and the ad have different classes, from which it
    // could not be deduced.
    Forward<VideoEvents>(*mClient, *this, &VideoEvents::OnVideoStarted, &VideoEvents::OnVideoCompleted,
                         &VideoEvents::OnRewarded);
}

DspNativeAd::DspNativeAd() : DspAd(BuildNativeAdClient()) {
    Forward<NativeEvents>(*mClient, *this, &NativeEvents::OnAdLoaded, &NativeEvents::OnAdFailedToLoad);
}

AndroidObject BannerSize::GetBannerOfStyle(int style) {
    // Style 2 reads `Banner_300_250`; 1 and an unknown 9 both keep this default.
    const char* field = "Banner_320_50";
    if (style == BANNER_SIZE_320_250) field = "Banner_300_250";
    if (style == BANNER_SIZE_320_480) field = "Banner_320_480";
    return Android::Class(Platforms::Utils::AdSizeClassName).Get<AndroidObject>(field);
}

} // namespace Brask::Dsp::Api
