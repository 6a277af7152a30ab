/*
 * Turns a network's callbacks into state changes, interface calls and analytics events for one ad
 * unit. Loads, failures and closes are queued and handled on the main thread, while opens, rewards
 * and clicks are handled where they arrive. A failure rests the unit until a timer resets it and
 * asks for a new preload; a serious one also pauses all units of that network and ad type.
 * `SetAdConfig`, `BindAdapter` and `SetAdInterface` have to come before the methods that use what
 * they set.
 */
#include "services/ads/handlers/ad_handler.h"

#include "base/console.h"
#include "base/numbers.h"
#include "base/text.h"
#include "framework/data/device/utility_mgr.h"
#include "framework/runtime/threading/thread_mgr.h"
#include "framework/runtime/timing/timer.h"
#include "services/ads/ad_adapter.h"
#include "services/ads/interfaces/ad_interface.h"
#include "services/ads/mediation/mediation_sdk.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask {
namespace {

using namespace DataAnalysisDefine;

constexpr float kPauseSeconds = 35;

struct PlatformStates : TSingleton<PlatformStates> {
    // Handlers and running timers refer to the entries, which a `std::map` never moves when others
    // are added.
    std::map<std::string, AdHandler::PlatformAdHandlerState> m_StateMap;
};

/// Its number in the list of networks, or else its name.
std::string NetworkInEvents(const std::string& platform) {
    const auto found = std::ranges::find(PLATFORMLIST, platform);
    return found == PLATFORMLIST.end() ? platform : std::to_string(found - PLATFORMLIST.begin());
}

} // namespace

AdHandler::PlatformAdHandlerState& AdHandler::PlatformAdHandlerState::GetAdHandlerState(const TDAdConfig& config) {
    // The first request for a key creates its state, enabled.
    return PlatformStates::S().m_StateMap[Format("{0}-{1}", config.adPlatform, config.adType)];
}

void AdHandler::PlatformAdHandlerState::Pause() {
    // Only the call that flips the flag starts a timer: with failures at 0 and 20 seconds, the
    // units resume at 35.
    if (std::exchange(m_IsEnable, false))
        Timer::S().Post2Really({this, &PlatformAdHandlerState::OnResumeTick}, kPauseSeconds);
}

void AdHandler::SetAdConfig(const TDAdConfig& config) {
    m_Config = config;
    m_PlatformAdHandlerState = &PlatformAdHandlerState::GetAdHandlerState(config);
    // Holds until the first load, when `ProcessAdLoadedAction` puts the unit's own duration in its
    // place.
    m_FailedWaitDuration = AdInterface::AD_FAILED_WAIT_DURATION;
    // A row without an eCPM counts as 1, so the reported worth is then the ratio itself.
    const float worth = static_cast<float>(config.ecpm == 0 ? 1 : config.ecpm) * UtilityMgr::S().getRatio();
    m_AdParamDic = {{ATTR_PID, config.unitIDAndroid},
                    {ATTR_SDK_NAME, NetworkInEvents(ToLower(config.adPlatform))},
                    {ATTR_SDK_ECPM, FloatText(worth)},
                    {ATTR_AD_CLICK_TYPE, std::to_string(config.adType)}};
}

void AdHandler::SetAdInterface(AdInterface& adInterface) {
    m_AdInterface = &adInterface;
}

int AdHandler::ecpm() const {
    return m_Config.ecpm + m_Adapter->adPlatformScore();
}

void AdHandler::Report(const char* eventID) {
    // The mediation adapter reports its own units, from the SDK's tracker.
    if (EqualsIgnoreCase(m_Config.adPlatform, MediationSdk::PLATFORM)) return;
    // An eCPM is the income from a thousand impressions, so this is the value of one. The cast
    // comes before the division, so 500 gives 0.5 and not 0.
    DataAnalysisMgr::S().CustomValueEvent(eventID, static_cast<float>(m_Config.ecpm) / 1000, {}, &m_AdParamDic);
}

void AdHandler::Post(Action work) {
    {
        const std::scoped_lock lock(m_PostedLock);
        m_Posted.push_back(std::move(work));
    }
    ThreadMgr::S().mainThread().PostAction({this, &AdHandler::RunOldestPosted});
}

void AdHandler::RunOldestPosted() {
    std::unique_lock lock(m_PostedLock);
    // Never empty here, as each `Post` adds its entry before it schedules one run.
    const Action work = std::move(m_Posted.front());
    m_Posted.pop_front();
    // Unlocked before the work runs, which may call `Post` itself and would otherwise lock the
    // same mutex twice.
    lock.unlock();
    work();
}

void AdHandler::ProcessAdLoadedAction() {
    m_FailedWaitDuration = failedWaitDuration();
    m_AdState = AdState::Loaded;
    m_AdInterface->OnAdLoad(m_Config);
    Report(W_AD_FILL);
}

bool AdHandler::CheckIsSeriousFailedError(const std::string& msg) {
    const std::string lower = ToLower(msg);
    // "No fill" and "Network error" are ordinary failures; "Invalid request" is serious.
    return !Contains(lower, "fill") && !Contains(lower, "net");
}

void AdHandler::HandleOnAdFailedToLoad(const std::string& msg) {
    try {
        if (CheckIsSeriousFailedError(msg)) m_PlatformAdHandlerState->Pause();
        // The message is appended after formatting, so braces in it are not taken for
        // placeholders.
        Console::Warning(Format("AD-AdLoadFailed:{0}-", m_Config.id) + msg);
    } catch (const std::exception& exception) {
        Log::i("AD-LoadFailed");
        Log::e(exception);
    }
    // Outside the `try`, so that an exception while judging or logging the message cannot keep the
    // unit from being marked as failed.
    Post({this, &AdHandler::ProcessAdFailedLoadAction});
}

void AdHandler::ProcessAdFailedLoadAction() {
    SetAdStateFailed();
    DoCleanAd();
    m_AdInterface->OnAdLoadFailed();
}

void AdHandler::SetAdStateFailed() {
    m_AdState = AdState::Failed;
    // Leaves one reset pending at most, counted from the latest failure.
    Timer::Cancel(m_ResetTimer);
    m_ResetTimer = Timer::S().Post2Really({this, &AdHandler::ResetAdState}, static_cast<float>(m_FailedWaitDuration));
}

void AdHandler::ResetAdState() {
    m_ResetTimer = -1;
    // A unit that has loaded during the rest keeps its state, but the interface is asked to
    // preload either way.
    if (m_AdState == AdState::Failed) m_AdState = AdState::NONE;
    m_AdInterface->PreLoadAd();
}

void AdHandler::ProcessAdClosedAction() {
    m_AdState = AdState::NONE;
    // Comes after the reset to `NONE`, which would otherwise wipe out the rest it starts.
    if (isFrquencyControl()) SetAdStateFailed();
    Report(W_AD_CLOSE);
    m_AdInterface->OnAdClose(m_Config);
    DoCleanAd();
}

void AdHandler::HandleOnAdOpened() {
    m_AdInterface->OnAdOpen();
    Report(W_AD_IMP);
}

void AdHandler::HandleOnAdRewarded() {
    m_AdInterface->OnAdReward();
    Report(W_AD_REWARD);
}

void AdHandler::HandleOnAdClick() {
    m_AdInterface->OnAdClick();
    // Does not go through `Report`, so clicks on the mediation adapter's units are counted here
    // too.
    DataAnalysisMgr::S().CustomEvent("InterfaceClickCount", m_AdInterface->adInterfaceName());
}

} // namespace Brask
