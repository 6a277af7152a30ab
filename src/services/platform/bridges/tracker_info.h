#pragma once

// What the ad-mediation SDK's tracker tells about an ad, and about an ad unit.

#include "engine/bridge/android_object.h"

namespace Brask::Advertisers {

struct AdContentInfo {
    int adMode = 0;
    std::string advertiser, body, callToAction, clickUrl, iconUrl, imageUrl, pkgName;
    std::string price, rating, store, subTitle, title, videoUrl;
};

struct AdUnitInfo {
    std::string adUnitId, adUnitName;
    /// The SDK's ad kind, from 0 to 8.
    int adType = 0;
    AdContentInfo content;
};

struct TrackerInfo : AdUnitInfo {
    /// A position in `DataAnalysisDefine::KelvadsdkPlatformList`.
    int network = 0;
    float eCPM = 0;
    std::string networkAdUnitId;
};

inline constexpr const char* TrackInfoClassName = "com.kelvad.mediation.tracker.TrackerInfo";
inline constexpr const char* AdUnitInfoClassName = "com.kelvad.mediation.tracker.AdUnitInfo";
inline constexpr const char* AdContentInfoClassName = "com.kelvad.mediation.tracker.AdContentInfo";
inline constexpr const char* SimpleTrackerListenerClassName = "com.kelvad.mediation.tracker.SimpleTrackerListener";

// The records as the SDK's own objects. A null record gives one with nothing set.
AndroidObject ToJavaTrackInfo(const TrackerInfo* info);
AndroidObject ToJavaAdUnitInfo(const AdUnitInfo* info);

} // namespace Brask::Advertisers
