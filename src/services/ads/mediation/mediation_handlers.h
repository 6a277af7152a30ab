#pragma once

// The mediation SDK's banners and full-screen ads.

#include "services/ads/handlers/ad_handler_kinds.h"
#include "services/ads/mediation/mediation_sdk.h"

namespace Brask {

/// What all of the SDK's handlers share: one ad object, made at the first preload.
template <class Kind>
class MediationHandler : public Kind {
protected:
    /// Makes the object, and subscribes to the three events that every kind has.
    void CreateAd(MediationAdKind kind) {
        m_Ad = MediationAd(kind, this->m_Config.unitIDAndroid);
        m_Ad.On(MediationAdEvent::onAdLoaded, {this, &AdHandler::HandleOnAdLoaded});
        m_Ad.On(MediationAdEvent::onAdShown, {this, &AdHandler::HandleOnAdOpened});
        m_Ad.OnFailedToLoad(
            {this, [this](const MediationAdError& error) { this->HandleOnAdFailedToLoad(error.message); }});
    }
    void LoadAgain() {
        this->m_AdState = AdState::Loading;
        m_Ad.Load();
    }

    MediationAd m_Ad;
};

class MediationAdInterstitialHandler : public MediationHandler<AdFullScreenHandler> {
public:
    bool isAdReady() override { return m_Ad.IsReady(); }

protected:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
};

class MediationAdRewardedVideoHandler : public MediationAdInterstitialHandler {
public:
    std::string GetReadyADNetWorkName() const override { return m_Ad.GetReadyNetworkName(); }

private:
    bool DoPreLoadAd() override;
};

/// The adapter hands none out: `AdsMgr::RequestSplashAD` shows the splash by itself.
class MediationAdSplashAdHandler : public MediationHandler<AdFullScreenHandler> {
public:
    bool isAdReady() override { return true; }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
};

class MediationAdBannerHandler : public MediationHandler<AdBannerHandler>, public IBannerHandler {
public:
    bool isAdReady() override { return m_AdState != AdState::Failed; }
    void SyncAdPosition() override;
    Vec2 GetBannerSizeInPixel() const override;
    void DestroyAd();

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;
    bool DoRefreshAd() override;
};

} // namespace Brask
