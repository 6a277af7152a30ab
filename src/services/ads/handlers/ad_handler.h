#pragma once

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "base/ref.h"
#include "framework/data/tables/ad_tables.h"
#include "services/ads/ad_types.h"

#include <deque>
#include <mutex>

namespace Brask {

class AdInterface;
class IAdAdapter;

/// Drives one ad unit of one network: keeps its state, passes the network's callbacks on to its interface and to
/// analytics, and rests it after a failure.
class AdHandler : public Object {
public:
    /// Shared by all units of one network and ad type: disabled for a while after a serious failure.
    class PlatformAdHandlerState : public Object {
    public:
        static PlatformAdHandlerState& GetAdHandlerState(const TDAdConfig& config);

        bool isEnable() const { return m_IsEnable; }
        /// A pause that is running is not extended.
        void Pause();

    private:
        void OnResumeTick() { m_IsEnable = true; }

        bool m_IsEnable = true;
    };

    virtual void SetAdConfig(const TDAdConfig& config);
    void BindAdapter(IAdAdapter& adapter) { m_Adapter = &adapter; }
    void SetAdInterface(AdInterface& adInterface);

    AdState adState() const { return m_AdState; }
    const TDAdConfig& adConfig() const { return m_Config; }
    IAdAdapter* adAdapter() const { return m_Adapter; }
    /// The row's, with the network's score.
    int ecpm() const;
    bool isAdPlatformEnable() const { return m_PlatformAdHandlerState->isEnable(); }

    /// False keeps the unit out of the waterfall.
    virtual bool isAdHandleEnable() const { return true; }
    virtual bool isAdReady() { return false; }
    virtual bool isInstanceAd() const { return false; }
    /// The seconds of rest after a failure, once the unit has loaded for the first time.
    virtual int failedWaitDuration() const { return 10; }
    virtual int failedWaitAddOffset() const { return 3; }
    /// True rests the unit after every close too.
    virtual bool isFrquencyControl() const { return false; }
    /// The network that filled the unit, where that is known.
    virtual std::string GetReadyADNetWorkName() const { return {}; }

    virtual bool PreLoadAd() { return false; }
    virtual bool ShowAd() { return false; }
    virtual void RefreshAd() {}
    virtual void HideAd() {}
    virtual void SyncAdPosition() {}
    /// Rests the unit without telling its interface.
    void SetAdStateFailed();

    // The network's callbacks. These three take effect in the main thread's next pass, in the order of their arrival.
    void HandleOnAdLoaded() { Post({this, &AdHandler::ProcessAdLoadedAction}); }
    void HandleOnAdFailedToLoad(const std::string& msg);
    void HandleOnAdClosed() { Post({this, &AdHandler::ProcessAdClosedAction}); }
    // These take effect at once, so a reward that comes with a close is heard before it.
    void HandleOnAdOpened();
    void HandleOnAdRewarded();
    virtual void HandleOnAdClick();
    void HandleOnAdLeftApplication() {}

protected:
    /// Lets go of the network's ad object after a failure or a close.
    virtual void DoCleanAd() {}
    /// Sends an event that carries the unit's value.
    void Report(const char* eventID);

    AdState m_AdState = AdState::NONE;
    TDAdConfig m_Config;
    Ref<AdInterface> m_AdInterface;

private:
    static bool CheckIsSeriousFailedError(const std::string& msg);

    void Post(Action work);
    void RunOldestPosted();
    void ProcessAdLoadedAction();
    void ProcessAdFailedLoadAction();
    void ProcessAdClosedAction();
    void ResetAdState();

    IAdAdapter* m_Adapter = nullptr;
    int m_ResetTimer = -1, m_FailedWaitDuration = 10;
    Ref<PlatformAdHandlerState> m_PlatformAdHandlerState;
    OrderedMap<std::string, std::string> m_AdParamDic;

    /// The main thread runs one frame's actions last first, so each of ours takes the oldest entry from here.
    std::deque<Action> m_Posted;
    std::mutex m_PostedLock;
};

using AdHandlerPtr = std::shared_ptr<AdHandler>;
using AdHandlerList = std::vector<AdHandler*>;

/// The order of every list of handlers: the highest eCPM first.
inline bool AdHandlerSorter(const AdHandler* a, const AdHandler* b) {
    return a->ecpm() > b->ecpm();
}

} // namespace Brask
