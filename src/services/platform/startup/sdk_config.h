#pragma once

// The settings of every SDK, from content/resources/Config/SDKConfig.asset.

#include "services/ads/ads_config.h"
#include "services/platform/analytics/data_analysis_config.h"

namespace Brask {

struct SupportConfig {
    std::string domain, appid, appkey;
    FIELDS(domain, appid, appkey)
};

struct CrashReportConfig : SDKAdapterConfig {
    std::string crashReportIdAndroid, crashReportIdiOS;
    FIELDS_AFTER(SDKAdapterConfig, crashReportIdAndroid, crashReportIdiOS)
};

struct ShareLinkConfig {
    std::string appLinkAndroid, appLinkiOS, previewImageAndroid, previewImageiOS, shareLink;
    FIELDS(appLinkAndroid, appLinkiOS, previewImageAndroid, previewImageiOS, shareLink)
};

struct SocialConfig {
    bool isEnable = false;
    ShareLinkConfig shareLinkConfig;
    FIELDS(isEnable, shareLinkConfig)
};

struct InterSceneConfig {
    bool cclOpen = false, signOpen = false;
    FIELDS(cclOpen, signOpen)
};

struct PushConfig : SDKAdapterConfig {
    std::string PushAppKey;
    FIELDS_AFTER(SDKAdapterConfig, PushAppKey)
};

struct SDKConfig {
    SDKConfig();

    /// Loaded on first use; all defaults when the asset is missing. The game only reads it.
    static SDKConfig& S();
    void InitSDKConfig() const;

    const std::string& bundleID() const { return bundleIDAndroid; }

    std::string bundleIDAndroid, iosAppID;
    /// The root address of the key-value service, and the game's name there. Without them nothing is fetched.
    std::string remoteConfUrl, remoteConfAppName;
    SupportConfig supportConfig;
    CrashReportConfig crashReportConfig;
    DataAnalysisConfig dataAnalysisConfig;
    AdsConfig adsConfig;
    SocialConfig socialConfig;
    InterSceneConfig interSceneConfig;
    PushConfig pushConfig;
    FIELDS(bundleIDAndroid, iosAppID, remoteConfUrl, remoteConfAppName, supportConfig, crashReportConfig,
           dataAnalysisConfig, adsConfig, socialConfig, interSceneConfig, pushConfig)
};

} // namespace Brask
