/*
 * Fills a full screen slot by giving each network its own waterfall, and shows from the one sorted
 * list that spans them all. Handlers are filed under their adapter's index as they are created,
 * then each waterfall is sorted. The two counts at the end let the waterfalls judge whether
 * another load is worthwhile.
 */
#include "services/ads/interfaces/ad_full_screen_interface.h"

#include "framework/runtime/core/log.h"
#include "services/ads/ad_adapter.h"
#include "services/ads/ads_mgr.h"

namespace Brask {

void AdFullScreenInterface::BeforeAdHandlerInit() {
    // A rebuild keeps the waterfalls it has, with their running timers. The size is fixed here:
    // with three platforms, indexes 0 to 2 have a place and index 3 is refused.
    if (m_AdWaterfalls.empty()) m_AdWaterfalls.resize(AdsMgr::S().platformCount());
}

void AdFullScreenInterface::ProcessNewAdHandler(AdHandler& handler) {
    AdWaterfall* waterfall = GetAdWaterfall(handler.adAdapter());
    if (!waterfall) return Log::e("AD-Not Find Waterfall For handler");
    waterfall->AddAdHandler(handler);
}

void AdFullScreenInterface::AfterAdHandlerInit() {
    for (const auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->Rebuild();
    }
}

AdWaterfall* AdFullScreenInterface::GetAdWaterfall(IAdAdapter* adapter) {
    if (!adapter) return nullptr;
    if (adapter->platformIndex >= std::ssize(m_AdWaterfalls)) {
        Log::e("AD-Invalid AdWaterfall Index");
        return nullptr;
    }
    auto& waterfall = m_AdWaterfalls[adapter->platformIndex];
    if (!waterfall) waterfall = std::make_unique<AdWaterfall>(*this, *adapter);
    return waterfall.get();
}

void AdFullScreenInterface::PreLoadAd() {
    for (const auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->PreLoadAd();
    }
}

bool AdFullScreenInterface::ShowAd(const std::string& rewardID) {
    if (m_IsShowing) return false;
    // Cleared for each show, since OnAdClose reads it to decide whether a rewarded video counts.
    m_HasReward = false;
    m_RewardID = rewardID;
    // Stops at the first unit that accepts. One that is ready but refuses gives way to the next.
    m_IsShowing = std::ranges::any_of(m_AdHandler, [](AdHandler* unit) { return unit->isAdReady() && unit->ShowAd(); });
    if (m_IsShowing) CheckAdState();
    return m_IsShowing;
}

void AdFullScreenInterface::OnAdLoad(const TDAdConfig& config) {
    AdInterface::OnAdLoad(config);
    CheckAdState();
}

int AdFullScreenInterface::GetAlreadyLoadCount() const {
    return static_cast<int>(std::ranges::count(m_AdHandler, AdState::Loaded, &AdHandler::adState));
}

int AdFullScreenInterface::CalcualteHandlerSortInLoadedAd(int ecpm) const {
    // Ties count. With loaded units at 50, 30 and 10, an ecpm of 30 gives 2.
    return static_cast<int>(std::ranges::count_if(m_AdHandler, [ecpm](const AdHandler* unit) {
        return unit->ecpm() >= ecpm && unit->adState() == AdState::Loaded;
    }));
}

} // namespace Brask
