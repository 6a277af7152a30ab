#pragma once

#include "services/ads/ad_adapter.h"

namespace Brask {

/// Joins the publisher's ad exchange to the ad manager.
class DspAdsAdapter : public AbstractAdsAdapter {
public:
    std::string adPlatform() const override { return "dspmob"; }

    AdHandlerPtr CreateInterstitialHandler() override;
    AdHandlerPtr CreateRewardVideoHandler() override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

} // namespace Brask
