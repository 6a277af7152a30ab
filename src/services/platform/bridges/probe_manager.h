#pragma once

// The bridge to the publisher's ad-probe SDK, which watches the game's ads.

#include "services/platform/bridges/bridge_event.h"
#include "services/platform/bridges/tracker_info.h"

namespace Brask::Advertisers {

inline constexpr const char* ProbeManagerClassName = "com.pellumo.probe.ProbeManager";
inline constexpr const char* AdUnitTrackInfoClassName = "com.pellumo.probe.AdUnitTrackInfo";
inline constexpr const char* LineItemTrackInfoClassName = "com.pellumo.probe.LineItemTrackInfo";

/// One event for each step in the life of an ad and of an ad unit, and its raiser: `OnAdShown`, `reportOnAdShown`.
class TrackListener : public Object {
public:
#define TRACKED_STEP(Record, Event)                                                                                    \
    SenderEvent<Record> Event;                                                                                         \
    void report##Event(const Record& record) const { Event(this, record); }

    // clang-format off
    TRACKED_STEP(TrackerInfo, OnAdRequest)
    TRACKED_STEP(TrackerInfo, OnAdLoaded)
    TRACKED_STEP(TrackerInfo, OnAdFailedToLoad)
    TRACKED_STEP(TrackerInfo, OnAdShown)
    TRACKED_STEP(TrackerInfo, OnAdCallShow)
    TRACKED_STEP(TrackerInfo, OnAdClicked)
    TRACKED_STEP(TrackerInfo, OnAdClosed)
    TRACKED_STEP(TrackerInfo, OnVideoStarted)
    TRACKED_STEP(TrackerInfo, OnVideoCompleted)
    TRACKED_STEP(TrackerInfo, OnRewarded)
    TRACKED_STEP(TrackerInfo, OnRewardFailed)

    TRACKED_STEP(AdUnitInfo, OnAdUnitRequest)
    TRACKED_STEP(AdUnitInfo, OnAdUnitLoaded)
    TRACKED_STEP(AdUnitInfo, OnAdUnitFailedToLoad)
    TRACKED_STEP(AdUnitInfo, OnAdUnitShown)
    TRACKED_STEP(AdUnitInfo, OnAdUnitCallShow)
    TRACKED_STEP(AdUnitInfo, OnAdUnitClicked)
    TRACKED_STEP(AdUnitInfo, OnAdUnitClosed)
    TRACKED_STEP(AdUnitInfo, OnAdUnitVideoStarted)
    TRACKED_STEP(AdUnitInfo, OnAdUnitVideoCompleted)
    TRACKED_STEP(AdUnitInfo, OnAdUnitRewarded)
    TRACKED_STEP(AdUnitInfo, OnAdUnitRewardFailed)
    // clang-format on
#undef TRACKED_STEP
};

class IProbeManager {
public:
    virtual ~IProbeManager() = default;

    virtual void init() {}
    virtual bool getReportStatus() { return true; }
    virtual void setReportStatus(bool /*status*/) {}
    /// The Android SDK takes no listener, so there these two do nothing either.
    virtual void registerTrackListener(TrackListener&) {}
    virtual void unRegisterTrackListener(TrackListener&) {}
};

/// Each one has a client of its own, whose operations are reached with `->`.
class ProbeManager {
public:
    ProbeManager();
    IProbeManager* operator->() const { return mClient.get(); }

private:
    std::unique_ptr<IProbeManager> mClient;
};

} // namespace Brask::Advertisers
