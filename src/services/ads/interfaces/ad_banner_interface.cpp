/*
 * Keeps at most one current banner unit, taken from the first ready handler, and chooses again
 * when a load fails, stalls or reaches its refresh time. All these paths meet in SelectAd2Show.
 */
#include "services/ads/interfaces/ad_banner_interface.h"

#include "framework/runtime/timing/timer.h"

namespace Brask {

bool AdBannerInterface::ShowAd(const std::string& /*rewardID*/) {
    if (m_IsBannerShow) return false;
    SelectAd2Show();
    // Set even when nothing was chosen, so that a later load failure still leads to a new choice.
    m_IsBannerShow = true;
    return true;
}

void AdBannerInterface::SelectAd2Show() {
    AdHandler* handler = FirstReadyHandler();
    // With nothing ready, the current handler is kept.
    if (!handler) return;
    m_CurrentHandler = handler;
    // The load must come before the show, because a banner handler refuses to show in state NONE.
    handler->PreLoadAd();
    handler->SyncAdPosition();
    handler->ShowAd();
}

void AdBannerInterface::SyncAdPosition() {
    if (m_CurrentHandler) m_CurrentHandler->SyncAdPosition();
}

void AdBannerInterface::HideAd() {
    if (!std::exchange(m_IsBannerShow, false)) return;
    if (AdHandler* handler = std::exchange(m_CurrentHandler, nullptr)) handler->HideAd();
}

void AdBannerInterface::OnAdLoadFailed() {
    AdInterface::OnAdLoadFailed();
    if (m_IsBannerShow) SelectAd2Show();
}

void AdBannerInterface::StartCheckTimeTick() {
    constexpr float kStallSeconds = 5;
    // Cancelling first keeps a restart from leaving two timers of a kind running.
    Timer::Cancel(m_RefreshTickTimer);
    Timer::Cancel(m_CheckTickTimer);
    m_RefreshTickTimer = Timer::S().Post2Really({this, &AdBannerInterface::SelectAd2Show}, REFRESH_DURATION + 1);
    m_CheckTickTimer = Timer::S().Post2Really({this, &AdBannerInterface::OnCheckCurrentAdStateTick}, kStallSeconds);
}

void AdBannerInterface::OnCheckCurrentAdStateTick() {
    if (!m_CurrentHandler || m_CurrentHandler->adState() != AdState::Loading) return;
    m_CurrentHandler->HideAd();
    // Marked as failed before the new choice, so the stalled unit no longer counts as Loading.
    m_CurrentHandler->SetAdStateFailed();
    SelectAd2Show();
}

} // namespace Brask
