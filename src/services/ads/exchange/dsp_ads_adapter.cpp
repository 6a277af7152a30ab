/*
 * Starts the exchange's SDK from its configuration record and makes the handlers for interstitials
 * and rewarded videos.
 */
#include "services/ads/exchange/dsp_ads_adapter.h"

#include "services/ads/exchange/dsp_handlers.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {

bool DspAdsAdapter::DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) {
    // The cast gives null for a null record or one of another type, and the exchange's record in
    // the whole configuration then takes its place.
    const auto* given = dynamic_cast<const DspAdsConfig*>(adapterConfig);
    const DspAdsConfig& record = given ? *given : config.adsConfig.dspmobAdsConfig;
    Dsp::Api::DspMob::Init(record.appid, record.token, record.pubName, record.domian);
    return true;
}

AdHandlerPtr DspAdsAdapter::CreateInterstitialHandler() {
    return std::make_shared<DspInterstitialHandler>();
}

AdHandlerPtr DspAdsAdapter::CreateRewardVideoHandler() {
    return std::make_shared<DspRewardVideoHandler>();
}

} // namespace Brask
