#pragma once

// The ads' records in the SDK configuration.

#include "services/platform/startup/sdk_adapter.h"

namespace Brask {

struct DspAdsConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Brask.DspAdsAdapter"; }

    std::string appid, token;
    std::string pubName = "kelvadsdk";
    /// The root address of the exchange, with its closing slash.
    std::string domian;
    FIELDS_AFTER(SDKAdapterConfig, appid, token, pubName, domian)
};

struct MediationAdsConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Brask.MediationAdsAdapter"; }

    std::string appIDAndroid, appIDIos;
    FIELDS_AFTER(SDKAdapterConfig, appIDAndroid, appIDIos)
};

struct AdsConfig {
    bool isEnable = true;
    float interstitialAdCoolingTime = 30, rewardedVideoAdCoolingTime = 30;
    DspAdsConfig dspmobAdsConfig;
    MediationAdsConfig mediationAdsConfig;
    FIELDS(isEnable, interstitialAdCoolingTime, rewardedVideoAdCoolingTime, dspmobAdsConfig, mediationAdsConfig)
};

} // namespace Brask
