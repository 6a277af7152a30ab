#pragma once

#include "framework/runtime/geometry/int_vector.h"
#include "services/ads/analysis/ad_event_logger.h"
#include "services/ads/handlers/ad_handler.h"

namespace Brask {

/// Hears what happens to the ads of one interface. It must let go of the interface before it is destroyed.
class IAdInterfaceEventListener {
public:
    virtual void OnAdLoadEvent() {}
    virtual void OnAdLoadFailedEvent() {}
    virtual void OnAdRewardEvent() {}
    virtual void OnAdCloseEvent() {}
    virtual void OnAdClickEvent() {}
    virtual std::string adPlacementID() const = 0;

protected:
    ~IAdInterfaceEventListener() = default;
};

/// A named slot for ads of one type. It holds the handlers of the units that can fill it, the most valuable first, and
/// passes their events on to one listener.
class AdInterface : public Object {
public:
    // What the remote configuration may change. Times are in seconds.
    static inline int MAX_LOADING_AD_COUNT, MAX_LOADED_AD_COUNT, AD_FAILED_WAIT_DURATION, AD_FAILED_ADD_OFFSET;
    static inline float FULLSCREEN_AD_LOAD_OFFSET;
    static void RestoreDefaultSettings();

    void InitAdInterface(const std::string& interfaceName, int adType);
    /// Takes up the units that the table has gained.
    void RebuildAdHandlerList() { InitAdHandlerList(); }

    const std::string& adInterfaceName() const { return m_AdInterfaceName; }
    int adType() const { return m_AdType; }
    const std::string& rewardID() const { return m_RewardID; }
    const std::string& adSceneId() const { return m_AdSceneId; }
    /// A tag that the table of ad scenes knows is replaced by its scene.
    void SetAdSceneId(const std::string& tag);
    AdEventLogger& adLogger() { return m_AdLogger; }
    void SetAdTag(std::string tag) { m_AdLogger.adTag = std::move(tag); }

    IAdInterfaceEventListener* adEventListener() const { return m_EventListener; }
    void SetAdEventListener(IAdInterfaceEventListener* listener);
    /// Does nothing if another listener has taken over.
    void RemoveAdEventListener(const IAdInterfaceEventListener& listener);

    /// An interstitial must also wait for its pacing.
    bool isAdReady() const;
    bool CheckIsAdReady(const std::string& platform) const;
    /// Raises `On_AdStateUpdateEvent` if readiness has changed.
    void CheckAdState();
    const AdHandlerList& GetHandlerList() const { return m_AdHandler; }
    AdHandler* FirstReadyHandler() const;
    /// The network's least valuable unit, or null.
    AdHandler* GetAdHandlerByPlatform(const std::string& adPlatform) const;

    virtual void PreLoadAd() {}
    virtual bool ShowAd(const std::string& /*rewardID*/) { return false; }
    virtual void ShowSplashAD();
    virtual void SyncAdPosition() {}
    virtual void HideAd() {}
    void ForceEndShowing() { m_IsShowing = false; }

    // From the handlers.
    void OnAdRequest(const TDAdConfig& /*config*/) {}
    virtual void OnAdLoad(const TDAdConfig& config);
    virtual void OnAdLoadFailed();
    virtual void OnAdOpen();
    void OnAdClick();
    void OnAdReward();
    void OnAdClose(const TDAdConfig& config);

    Signal<bool> On_AdStateUpdateEvent;
    // Where a view wants its ad, in dp.
    AdSize adSize;
    AdPosition adPosition = AdPosition::Top;
    Vector2Int adCustomGrid;

protected:
    virtual bool isLogEnable() const { return true; }
    virtual void InitInterfaceView() {}
    virtual void BeforeAdHandlerInit() {}
    virtual void ProcessNewAdHandler(AdHandler& /*handler*/) {}
    virtual void AfterAdHandlerInit() {}

    AdHandlerList m_AdHandler;
    bool m_IsShowing = false, m_HasReward = false;
    std::string m_RewardID;

private:
    void InitAdHandlerList();

    std::string m_AdInterfaceName, m_AdSceneId;
    int m_AdType = 0;
    AdEventLogger m_AdLogger{AdType::Banner};
    IAdInterfaceEventListener* m_EventListener = nullptr;
    bool m_PreAdState = false;
};

} // namespace Brask
