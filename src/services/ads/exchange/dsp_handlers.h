#pragma once

// The exchange's units. A full-screen object serves one load, and is replaced at every close and every preload.

#include "framework/runtime/geometry/int_vector.h"
#include "services/ads/exchange/dsp_api.h"
#include "services/ads/handlers/ad_handler_kinds.h"

namespace Brask {

class DspInterstitialHandler : public AdFullScreenHandler {
public:
    bool isAdReady() override { return _interatitailAd && _interatitailAd->IsReady(); }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void CreateInterstitial();

    std::shared_ptr<Dsp::Api::DspInterstitialAd> _interatitailAd;
};

class DspRewardVideoHandler : public AdFullScreenHandler {
public:
    bool isAdReady() override { return _rewardedVideoAd && _rewardedVideoAd->IsReady(); }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void CreateRewardvideo();

    std::shared_ptr<Dsp::Api::DspRewardedVideoAd> _rewardedVideoAd;
};

/// The adapter hands none out yet.
class DspBannerHandler : public AdBannerHandler {
public:
    bool isAdReady() override { return _bannerAd != nullptr; }
    /// The new object is neither requested nor shown.
    void RefreshAd() override { CreateBannerAd(); }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;
    void CreateBannerAd();

    std::shared_ptr<Dsp::Api::DspBannerAd> _bannerAd;
    Vector2Int _bannerPos;
};

} // namespace Brask
