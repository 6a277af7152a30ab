/*
 * Sizes mixed ads from the table of native views and drives the lazy slot. That slot holds one
 * current handler: ShowAd picks the first unit that has not failed and asks it to load, then a
 * one-second check polls it and shows it once it is Loaded. Hiding the slot lets go of the handler
 * and stops the check.
 */
#include "services/ads/interfaces/ad_mix_interfaces.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/render/screen.h"
#include "framework/runtime/timing/timer.h"

namespace Brask {
namespace {

constexpr float kCheckSeconds = 1;
// Comes on top of the first check. Checks one to seven find a count of 0 to 6 and schedule
// another; the eighth finds 7 and gives up, eight seconds after the start.
constexpr int kFurtherChecks = 7;

// A Ratio of 0.5 on a screen length of 1080 gives 540. A unit other than Pixel or Ratio gives 0.
int Pixels(const std::string& unit, float length, int screenLength) {
    if (unit == "Pixel") return TruncateToInt(length);
    return unit == "Ratio" ? TruncateToInt(length * static_cast<float>(screenLength)) : 0;
}

} // namespace

void AdMixLayout::ReadLayout(const std::string& interfaceName) {
    const TDAdNativeView* row = TDAdNativeViewTable::GetData(interfaceName);
    // Without a row, the size stays 0 and the style and areas stay empty.
    if (!row) return;
    width = Pixels(row->widthType, row->width, Screen::width());
    height = Pixels(row->heightType, row->height, Screen::height());
    adStyle = row->layoutName;
    adInteractAreas = Split(row->interactiveArea, '|');
}

void AdMixAdInterface::SyncAdPosition() {
    if (!m_IsShowing) return;
    for (AdHandler* handler : m_AdHandler) handler->SyncAdPosition();
}

void AdMixAdInterface::HideAd() {
    m_IsShowing = false;
    for (AdHandler* handler : m_AdHandler) {
        handler->HideAd();
        // Hiding a unit may change whether the slot is ready, so this is asked after each one.
        CheckAdState();
    }
}

bool AdLazyMixAdInterface::ShowAd(const std::string& /*rewardID*/) {
    if (m_IsShowing) return false;
    // Must run while m_IsShowing is still false. Raising the flag first would keep SelectAd2Show
    // from showing again a unit that is already current.
    SelectAd2Show();
    m_IsShowing = true;
    return true;
}

void AdLazyMixAdInterface::SelectAd2Show() {
    const auto found =
        std::ranges::find_if(m_AdHandler, [](const AdHandler* unit) { return unit->adState() != AdState::Failed; });
    AdHandler* candidate = found == m_AdHandler.end() ? nullptr : *found;
    // Also true when both are null, so an empty slot returns here.
    if (candidate == m_CurrentHandler) {
        if (candidate && !m_IsShowing) candidate->ShowAd();
        return;
    }
    // The new unit becomes current before the old one is hidden, so a callback during HideAd
    // already sees the change.
    if (AdHandler* previous = std::exchange(m_CurrentHandler, candidate)) previous->HideAd();
    if (!candidate) return;
    candidate->PreLoadAd();
    StartCheckTimeTick();
}

void AdLazyMixAdInterface::StartCheckTimeTick() {
    CleanChecker();
    m_WaitLoadCount = 0;
    ScheduleCheck();
}

void AdLazyMixAdInterface::ScheduleCheck() {
    m_CheckTickTimer = Timer::S().Post2Really({this, &AdLazyMixAdInterface::OnCheckCurrentAdStateTick}, kCheckSeconds);
}

void AdLazyMixAdInterface::OnCheckCurrentAdStateTick() {
    CheckAdState();
    // The timer that led here has fired, so its id is dropped before another check is scheduled.
    CleanChecker();
    if (!m_CurrentHandler) return;
    if (m_CurrentHandler->adState() == AdState::Loaded) {
        m_CurrentHandler->ShowAd();
    } else if (m_CurrentHandler->adState() == AdState::Loading && m_WaitLoadCount++ < kFurtherChecks) {
        ScheduleCheck();
    }
}

void AdLazyMixAdInterface::CleanChecker() {
    Timer::CancelAndForget(m_CheckTickTimer);
}

void AdLazyMixAdInterface::SyncAdPosition() {
    if (m_IsShowing && m_CurrentHandler) m_CurrentHandler->SyncAdPosition();
}

void AdLazyMixAdInterface::HideAd() {
    // The exchange comes first, so the flag is cleared even when there is no handler to hide.
    if (!std::exchange(m_IsShowing, false) || !m_CurrentHandler) return;
    std::exchange(m_CurrentHandler, nullptr)->HideAd();
    CleanChecker();
}

void AdLazyMixAdInterface::OnAdLoad(const TDAdConfig& config) {
    AdInterface::OnAdLoad(config);
    CheckAdState();
}

void AdLazyMixAdInterface::OnAdOpen() {
    AdInterface::OnAdOpen();
    CheckAdState();
    // Gives a check that is still pending its full allowance again.
    m_WaitLoadCount = 0;
}

} // namespace Brask
