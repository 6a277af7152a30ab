// The half of AdsMgr that looks things up and shows them.
#include "services/ads/ads_mgr.h"

#include "base/text.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/log.h"
#include "framework/ui/manager/ui_mgr.h"
#include "services/ads/ad_adapter.h"
#include "services/ads/handlers/native_ad_handler.h"
#include "services/ads/interfaces/ad_mix_interfaces.h"
#include "services/ads/mediation/mediation_sdk.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {

// The old value comes back from the exchange, so a call that changes nothing writes no preference
// and sends no event. The flag is set and saved before anything is hidden or sent, so a listener
// that asks isNoAdsMode gets the new answer.
void AdsMgr::SetIsNoAdsMode(bool noAds) {
    if (std::exchange(m_IsNoAds, noAds) == noAds) return;
    Preferences::SetInt(KEY_NO_ADS, noAds ? 1 : 0);
    if (noAds) HideAllAd();
    EventSystem::S().Send(SDKEventID::OnNoAdModeChange);
}

// The map stays the owner of the interface; callers only get a Ref to it.
Ref<AdInterface> AdsMgr::GetAdInterface(const std::string& interfaceName) const {
    return m_AdInterfaceMap.ValueOr(interfaceName).get();
}

Ref<AdPlacement> AdsMgr::GetAdPlacement(const std::string& adName) const {
    const auto found = m_AdPlacementMap.find(adName);
    return found == m_AdPlacementMap.end() ? nullptr : found->second.get();
}

// Goes from the placement's row to an interface name, and from that name to the slot. With index 0
// it takes adInterface0; with 1, or with 2, it takes adInterface1.
Ref<AdInterface> AdsMgr::GetAdInterfaceByPlacementID(const std::string& placementID, int index) const {
    const Ref<AdPlacement> placement = GetAdPlacement(placementID);
    if (!placement) {
        Log::e("Not Find Placement:" + placementID);
        return nullptr;
    }
    const TDAdPlacement& row = placement->data();
    // The first name is tested whatever the index, so a row must have it filled in to be usable at
    // all.
    if (row.adInterface0.empty()) {
        Log::e("Invalid AdInterface For Ad:" + placementID);
        return nullptr;
    }
    const Ref<AdInterface> slot = GetAdInterface(index == 0 ? row.adInterface0 : row.adInterface1);
    if (!slot) Log::w("Not Find AdInterface For Ad:" + placementID);
    return slot;
}

IAdAdapter* AdsMgr::GetAdAdapter(const std::string& platformName) const {
    return m_AdAdapterMap.ValueOr(platformName).get();
}

Ref<NativeAdHandler> AdsMgr::GetNativeAdHandler(const std::string& /*id*/) const {
    return nullptr;
}

// In no-ads mode this does nothing unless the caller forces it. Size and place are written to the
// slot before ShowAd, so they are already there when it runs.
void AdsMgr::ShowBannerAd(const std::string& placementID, AdSize size, AdPosition position, int x, int y, bool force) {
    if (m_IsNoAds && !force) return;
    const Ref<AdInterface> slot = GetAdInterfaceByPlacementID(placementID, 0);
    if (!slot) return;
    slot->adSize = size;
    slot->adPosition = position;
    slot->adCustomGrid = {x, y};
    slot->ShowAd("");
}

void AdsMgr::SetBannerPosition(const std::string& placementID, AdPosition position, int x, int y) {
    const Ref<AdInterface> slot = GetAdInterfaceByPlacementID(placementID, 0);
    if (!slot) return;
    slot->adPosition = position;
    slot->adCustomGrid = {x, y};
    slot->SyncAdPosition();
}

void AdsMgr::ShowMixFullscreenAd(const std::string& placementID, bool force) {
    if (m_IsNoAds && !force) return;
    if (const Ref<AdPlacement> placement = GetAdPlacement(placementID)) {
        if (!placement->IsTimeShowAble()) return;
        placement->RecordShowTime();
    }
    // The cast gives null for an interface of another class, so a placement that points at a
    // banner shows nothing here.
    if (const auto slot = GetAdInterfaceByPlacementID(placementID, 0).As<AdMixAdInterface>()) slot->ShowAd("");
}

void AdsMgr::RequestSplashAD() {
    // Init sets this flag to 1, so a splash requested before the first Init on a device is
    // skipped, and later runs may show one.
    if (Preferences::GetInt(KEY_SHOW_SPLASH) == 0) return;
    MediationSdk::Start();
    if (MediationSdk::GetAdUnitId(MediationSdk::SPLASH_UNIT).empty()) return;
    MediationAd(MediationAdKind::SplashAd, MediationSdk::SPLASH_UNIT).ShowSplash();
    // Counts the requests that pass both checks above, not confirmed displays.
    DataAnalysisMgr::S().CustomEvent("ShowSplashAD");
}

void AdsMgr::HideAdById(const std::string& placementID) {
    if (const Ref<AdInterface> slot = GetAdInterfaceByPlacementID(placementID, 0)) slot->HideAd();
}

void AdsMgr::HideAllAd() {
    for (const auto& [name, slot] : m_AdInterfaceMap) slot->HideAd();
}

void AdsMgr::ShowTestView() {
    UIMgr::S().OpenPanel(SDKUI::AdTestPanel);
}

// A missing slot and a slot with no ready handler both end in an empty name.
std::string AdsMgr::GetReadyADNetWorkByPlacement(const std::string& placementID) const {
    const Ref<AdInterface> slot = GetAdInterfaceByPlacementID(placementID, 0);
    const AdHandler* handler = slot ? slot->FirstReadyHandler() : nullptr;
    return handler ? handler->GetReadyADNetWorkName() : "";
}

std::string AdsMgr::GetAttrPlatformName(const std::string& key) const {
    return m_AdAdapterMap.Contains(key) ? SwitchSdkName(key) : "";
}

// Lowering the case first makes both comparisons ignore it. A name that matches neither comes back
// in lower case, so "DspMob" gives "dspmob".
std::string AdsMgr::SwitchSdkName(const std::string& name) {
    const std::string lower = ToLower(name);
    if (lower == "facebook") return "fb";
    return lower == "kelvad" ? "kelvadmob" : lower;
}

} // namespace Brask
