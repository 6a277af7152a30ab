/*
 * Loads one network's units at most one per tick. A tick must pass the slot's limit on loaded ads,
 * find an idle unit in this network, and then see that unit rank high enough among what the whole
 * slot has loaded.
 */
#include "services/ads/interfaces/ad_waterfall.h"

#include "framework/runtime/timing/timer.h"
#include "services/ads/interfaces/ad_full_screen_interface.h"

namespace Brask {

void AdWaterfall::PreLoadAd() {
    // PreLoadAd is called again after each close or failed load, and this keeps the first timer as
    // the only one.
    if (m_ReloadTimer > 0) return;
    m_ReloadTimer =
        Timer::S().Post2Really({this, &AdWaterfall::DoPreLoadWork}, AdInterface::FULLSCREEN_AD_LOAD_OFFSET, -1);
}

void AdWaterfall::DoPreLoadWork() {
    if (m_AdHandler.empty() || m_AdInterface.GetAlreadyLoadCount() >= AdInterface::MAX_LOADED_AD_COUNT) return;
    m_AdInterface.CheckAdState();
    AdHandler* candidate = FindCandidate();
    // A candidate at 40 waits while units at 50 and 45 are loaded, but loads if they are at 50 and
    // 30.
    if (candidate && m_AdInterface.CalcualteHandlerSortInLoadedAd(candidate->ecpm()) <= 1) candidate->PreLoadAd();
}

AdHandler* AdWaterfall::FindCandidate() const {
    for (AdHandler* handler : m_AdHandler) {
        if (!handler->isAdHandleEnable()) continue;
        // The list is sorted, so a loaded unit met first makes those after it not worth loading.
        // Units that are Loading or Failed are passed over, which lets a cheaper one start
        // meanwhile.
        if (handler->adState() == AdState::Loaded) return nullptr;
        if (handler->adState() == AdState::NONE) return handler;
    }
    return nullptr;
}

} // namespace Brask
