#pragma once

// The analytics records of the SDK configuration.

#include "services/platform/startup/sdk_adapter.h"

#include <cstdint>

namespace Brask {

struct AttributionConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Brask.AttributionDataAdapter"; }

    std::string appKey;
    FIELDS_AFTER(SDKAdapterConfig, appKey)
};

struct AppStatsConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Brask.AppStatsAdapter"; }

    std::string appId;
    FIELDS_AFTER(SDKAdapterConfig, appId)
};

struct GASdkConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Brask.GASdkAdapter"; }

    /// Lets every event through, whatever the adapter's lists say.
    bool closeCtrlList = false;
    FIELDS_AFTER(SDKAdapterConfig, closeCtrlList)
};

struct EmbedSDKConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Brask.EmbedSDKAdapter"; }

    /// The embedded SDK sees to attribution, in place of the attribution adapter.
    bool enableAttribution = true;
    std::string attributionDevKey;
    FIELDS_AFTER(SDKAdapterConfig, enableAttribution, attributionDevKey)
};

struct GameStatsConfig : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Brask.GameStatsAdapter"; }

    std::string iosAppKey, androidAppKey, appChannelId;
    FIELDS_AFTER(SDKAdapterConfig, iosAppKey, androidAppKey, appChannelId)
};

/// The activation report. An empty address is never asked.
struct TrafficConfig : SDKAdapterConfig {
    std::string secure_key;
    int64_t user_id = 0, appid_Android = 0, appid_IOS = 0;
    /// The ad network's root address, a service that echoes the caller's IP address, and any site that tells the date.
    std::string reportUrl, ipUrl, timeUrl;
    FIELDS_AFTER(SDKAdapterConfig, secure_key, user_id, appid_Android, appid_IOS, reportUrl, ipUrl, timeUrl)
};

struct DataAnalysisConfig {
    bool isEnable = true;
    AttributionConfig attributionConfig;
    GASdkConfig gasdkConfig;
    AppStatsConfig appStatsConfig;
    TrafficConfig trafficConfig;
    EmbedSDKConfig embedsdkConfig;
    FIELDS(isEnable, attributionConfig, gasdkConfig, appStatsConfig, trafficConfig, embedsdkConfig)
};

} // namespace Brask
