#pragma once

#include "services/ads/ad_adapter.h"

class AndroidObject;

namespace Brask {

/// Joins the ad-mediation SDK to the ad manager, and reports what its tracker sees to analytics.
class MediationAdsAdapter : public AbstractAdsAdapter {
public:
    std::string adPlatform() const override;

    AdHandlerPtr CreateBannerHandler() override;
    AdHandlerPtr CreateInterstitialHandler() override;
    AdHandlerPtr CreateRewardVideoHandler() override;
    AdHandlerPtr CreateMixViewHandler() override;
    AdHandlerPtr CreateMixOnlyViewHandler() override;
    AdHandlerPtr CreateMixViewLazyHandler() override;
    AdHandlerPtr CreateMixFullScreenHandler() override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
    static void RegisterTracker();
    static void SendAdEvent(const char* eventId, const AndroidObject& info);
};

} // namespace Brask
