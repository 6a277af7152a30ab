/*
 * Runs the exchange's interstitial, rewarded and banner units on top of the generic `AdHandler`. A
 * preload makes sure there is an ad object wired to the handler's callbacks, then requests it;
 * showing uses that same object. Events flow from the ad into the `HandleOnAd...` methods, which
 * update the state and tell the interface.
 */
#include "services/ads/exchange/dsp_handlers.h"

#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

/// Puts a new ad object, whose failures go to `handler`, in the place of the old one.
template <class Ad>
Ad& Replace(std::shared_ptr<Ad>& ad, AdHandler& handler) {
    // The member is already null while `Destroy` runs, so a callback raised from there finds no ad
    // in the handler.
    if (ad) std::exchange(ad, nullptr)->Destroy();
    ad = std::make_shared<Ad>();
    ad->SetBidFloor(0);
    const auto onFailed = [&handler](const Object*, const Dsp::Api::AdFailedToLoadEventArgs& failure) {
        handler.HandleOnAdFailedToLoad(failure.ExchangeAdError.ToString());
    };
    // Only the error's text goes on, and `AdHandler` judges from its wording how serious the
    // failure is.
    ad->OnAdFailedToLoad.Add({&handler, onFailed});
    return *ad;
}

/// For the kinds without a reward of their own, where every close counts as one.
void SubscribePlainAd(Dsp::Common::AdEvents& ad, AdHandler& handler) {
    ad.OnAdLoaded.Add({&handler, &AdHandler::HandleOnAdLoaded});
    ad.OnAdShown.Add({&handler, &AdHandler::HandleOnAdOpened});
    ad.OnAdClicked.Add({&handler, &AdHandler::HandleOnAdClick});
    ad.OnAdClosed.Add({&handler, &AdHandler::HandleOnAdClosed});
    // The reward is still heard before the close: `HandleOnAdClosed` only queues its work for the
    // main thread, while `HandleOnAdRewarded` acts at once.
    ad.OnAdClosed.Add({&handler, &AdHandler::HandleOnAdRewarded});
}

} // namespace

void DspInterstitialHandler::CreateInterstitial() {
    auto& ad = Replace(_interatitailAd, *this);
    SubscribePlainAd(ad, *this);
    // This runs inside the closing ad's own event and drops the handler's reference to it. The ad
    // survives until the event returns because `Raise` holds a `shared_ptr` to it.
    ad.OnAdClosed.Add({this, &DspInterstitialHandler::CreateInterstitial});
}

bool DspInterstitialHandler::DoPreLoadAd() {
    CreateInterstitial();
    _interatitailAd->Request();
    return true;
}

bool DspInterstitialHandler::DoShowAd() {
    if (_interatitailAd) _interatitailAd->Show();
    return true;
}

void DspRewardVideoHandler::CreateRewardvideo() {
    // Generic because the events carry different records, such as the reward's arguments for
    // `OnRewarded`.
    const auto subscribe = [this](auto& event, const char* line, void (AdHandler::*handle)()) {
        event.Add([line] { Log::i(line); });
        event.Add({this, handle});
    };
    auto& ad = Replace(_rewardedVideoAd, *this);
    subscribe(ad.OnAdLoaded, "Dsp loaded reward video", &AdHandler::HandleOnAdLoaded);
    subscribe(ad.OnAdShown, "Dsp shown reward video", &AdHandler::HandleOnAdOpened);
    subscribe(ad.OnVideoStarted, "Dsp start reward video", &AdHandler::HandleOnAdOpened);
    subscribe(ad.OnAdClicked, "Dsp click reward video", &AdHandler::HandleOnAdClick);
    subscribe(ad.OnRewarded, "Dsp rewarded reward video", &AdHandler::HandleOnAdRewarded);
    subscribe(ad.OnVideoCompleted, "Dsp complete reward video", &AdHandler::HandleOnAdClosed);
    subscribe(ad.OnAdClosed, "Dsp close reward video", &AdHandler::HandleOnAdClosed);
    ad.OnAdClosed.Add({this, &DspRewardVideoHandler::CreateRewardvideo});
}

bool DspRewardVideoHandler::DoPreLoadAd() {
    CreateRewardvideo();
    Log::i("Dsp DopreLoad reward video");
    _rewardedVideoAd->Load();
    return true;
}

bool DspRewardVideoHandler::DoShowAd() {
    Log::i("Dsp Doshowad reward video");
    if (_rewardedVideoAd) _rewardedVideoAd->Show();
    return true;
}

void DspBannerHandler::CreateBannerAd() {
    auto& ad = Replace(_bannerAd, *this);
    SubscribePlainAd(ad, *this);
    ad.SetAdSize(Dsp::Api::BannerSize::BANNER_SIZE_320_50);
}

bool DspBannerHandler::DoPreLoadAd() {
    // Unlike the full-screen kinds, a banner keeps its object from one request to the next.
    if (!_bannerAd) CreateBannerAd();
    _bannerAd->Request();
    return true;
}

bool DspBannerHandler::DoShowAd() {
    if (!_bannerAd) return false;
    _bannerAd->Show(_bannerPos.x, _bannerPos.y);
    return true;
}

void DspBannerHandler::DoHideAd() {
    // Hiding destroys the ad, so `isAdReady` turns false and the next preload builds a new object.
    if (_bannerAd) std::exchange(_bannerAd, nullptr)->Destroy();
}

} // namespace Brask
