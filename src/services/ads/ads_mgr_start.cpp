// The half of AdsMgr that builds everything from the configuration and the tables.
#include "engine/host/preferences.h"
#include "framework/data/tables/remote_config_table.h"
#include "framework/runtime/core/class_registry.h"
#include "framework/runtime/core/log.h"
#include "services/ads/ad_adapter.h"
#include "services/ads/ads_mgr.h"
#include "services/ads/interfaces/ad_banner_interface.h"
#include "services/ads/interfaces/ad_mix_interfaces.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {
namespace {

/// A unit is switched off by giving it less.
constexpr int kLeastEcpm = -99999;

// Several types share a class, and the type number passed to InitAdInterface keeps them apart.
// NativeAD and unlisted numbers such as 8 give null, which InitAdInterfaceMap reports.
std::shared_ptr<AdInterface> NewInterface(int adType) {
    switch (adType) {
    case AdType::Banner: return std::make_shared<AdBannerInterface>();
    case AdType::Interstitial:
    case AdType::RewardedVideo: return std::make_shared<AdFullScreenInterface>();
    case AdType::SplashAD: return std::make_shared<AdInterface>();
    case AdType::MixView:
    case AdType::MixFullScreen:
    case AdType::MixOnlyView: return std::make_shared<AdMixAdInterface>();
    case AdType::MixViewLazy: return std::make_shared<AdLazyMixAdInterface>();
    default: return nullptr;
    }
}

// Null can mean an unlisted type or an adapter that makes no handler of that type. CreateAdHandler
// treats the two alike.
AdHandlerPtr NewHandler(IAdAdapter& adapter, int adType) {
    switch (adType) {
    case AdType::Banner: return adapter.CreateBannerHandler();
    case AdType::Interstitial: return adapter.CreateInterstitialHandler();
    case AdType::RewardedVideo: return adapter.CreateRewardVideoHandler();
    case AdType::NativeAD: return adapter.CreateNativeAdHandler();
    case AdType::SplashAD: return adapter.CreateSplashAdHandler();
    case AdType::MixView: return adapter.CreateMixViewHandler();
    case AdType::MixFullScreen: return adapter.CreateMixFullScreenHandler();
    case AdType::MixViewLazy: return adapter.CreateMixViewLazyHandler();
    case AdType::MixOnlyView: return adapter.CreateMixOnlyViewHandler();
    default: return nullptr;
    }
}

// Lets a remote value replace a setting only if it is strictly above the limit. With limit 0, a 3
// is taken, while 0 or -1 leaves the setting as it was.
template <class Number>
void TakeIfAbove(int limit, Number value, Number& setting) {
    if (value > static_cast<Number>(limit)) setting = value;
}

} // namespace

void AdsMgr::Init() {
    if (std::exchange(m_IsInit, true)) return;
    // Read straight into the field and not through SetIsNoAdsMode, so restoring the saved mode
    // sends no event. No interfaces have been built at this point.
    m_IsNoAds = Preferences::GetInt(KEY_NO_ADS) > 0;
    Preferences::SetInt(KEY_SHOW_SPLASH, 1);
    InitSupportedAdapter(SDKConfig::S());
    Log::i("Init[AdsMgr]");
}

// The order fixes each platformIndex: when both networks register, the exchange gets 0 and
// mediation 1.
void AdsMgr::InitSupportedAdapter(const SDKConfig& config) {
    if (!config.adsConfig.isEnable) return Log::w("Ads System Is Not Enable.");
    RegisterAdapter(config, config.adsConfig.dspmobAdsConfig);
    RegisterAdapter(config, config.adsConfig.mediationAdsConfig);
}

bool AdsMgr::RegisterAdapter(const SDKConfig& sdkConfig, const SDKAdapterConfig& adapterConfig) {
    if (!adapterConfig.isEnable) return false;
    const std::string className = adapterConfig.adapterClassName();
    // The adapter classes get into this registry through RegisterAdComponents, which must
    // therefore have run before Init.
    const auto created = ClassRegistry<ISDKAdapter>::Create(className);
    if (!created) {
        Log::w("Not Support Ads:" + className);
        return false;
    }
    // The registry hands out the general adapter type, while the map needs the ad interface. Both
    // pointers share ownership of the same object.
    const auto adapter = std::dynamic_pointer_cast<IAdAdapter>(created);
    if (!adapter) {
        Log::e("AdAdapter Create Failed:" + className);
        return false;
    }

    if (created->InitWithConfig(sdkConfig, &adapterConfig)) {
        // The count is read before the adapter is added, so indices start at 0, and an adapter
        // whose start fails uses up no number.
        adapter->platformIndex = platformCount();
        m_AdAdapterMap.Add(adapter->adPlatform(), adapter);
        Log::i("Success Register AdAdapter:" + adapter->adPlatform());
    } else {
        Log::w("Failed Register AdAdapter:" + adapter->adPlatform());
    }
    return true;
}

// The order matters. Settings come first, so that interfaces are built under the remote limits,
// and interfaces come before the placements whose rows name them. Init must have run earlier,
// because CreateAdHandler looks up the adapters registered there.
void AdsMgr::InitAllAdData() {
    if (std::exchange(m_IsDataInit, true)) return;
    InitRemoteConfig();
    InitAdapterData();
    InitAdInterfaceMap();
    InitAdPlacementMap();
}

// Has no run-once guard, so it can follow each reload. Earlier units stay in m_AdHandlerMap, which
// makes CreateAdHandler answer null for them and keeps them from getting a second handler.
void AdsMgr::ReInitAllAdData() {
    InitRemoteConfig();
    for (const auto& [name, slot] : m_AdInterfaceMap) slot->RebuildAdHandlerList();
}

// These settings are static members of AdInterface, so a change reaches all interfaces at once. A
// value that disappears from the table on a reload leaves the one taken earlier, not the default.
void AdsMgr::InitRemoteConfig() {
    using Remote = TDRemoteConfigTable;
    TakeIfAbove(0, Remote::QueryInt("ad_max_loading_count"), AdInterface::MAX_LOADING_AD_COUNT);
    TakeIfAbove(0, Remote::QueryInt("ad_max_loaded_count"), AdInterface::MAX_LOADED_AD_COUNT);
    TakeIfAbove(1, Remote::QueryFloat("ad_fullscreen_load_offset"), AdInterface::FULLSCREEN_AD_LOAD_OFFSET);
    TakeIfAbove(1, Remote::QueryInt("ad_failed_wait_duration"), AdInterface::AD_FAILED_WAIT_DURATION);
    TakeIfAbove(1, Remote::QueryInt("ad_failed_wait_add_offset"), AdInterface::AD_FAILED_ADD_OFFSET);
}

void AdsMgr::InitAdapterData() {
    for (const auto& [platform, adapter] : m_AdAdapterMap) adapter->InitWithData();
}

void AdsMgr::InitAdInterfaceMap() {
    for (const TDAdConfig* row : TDAdConfigTable::dataList()) {
        // Several rows may name the same interface, one for each unit. The first usable row fixes
        // its type: rows of type 1 and then 2 under one name make an interface of type 1.
        if (m_AdInterfaceMap.Contains(row->adInterface)) continue;
        if (const auto slot = NewInterface(row->adType)) {
            slot->InitAdInterface(row->adInterface, row->adType);
            m_AdInterfaceMap.Add(row->adInterface, slot);
        } else {
            // Nothing is added for a type without an interface, so further rows of that type are
            // reported again.
            DataAnalysisMgr::S().CustomEvent("InterfaceInitFailed", std::to_string(row->adType));
        }
    }
}

// The placement is stored first and then checks its interfaces. If an id occurs twice, the later
// row replaces the earlier placement.
void AdsMgr::InitAdPlacementMap() {
    for (const TDAdPlacement* row : TDAdPlacementTable::dataList()) {
        (m_AdPlacementMap[row->id] = std::make_shared<AdPlacement>(*row))->CheckAdInterfaceValid();
    }
}

AdHandler* AdsMgr::CreateAdHandler(const TDAdConfig& data) {
    // The limit itself is still allowed: -99999 passes and -100000 does not.
    if (data.unitIDAndroid.empty() || data.ecpm < kLeastEcpm) return nullptr;
    // Network, type and unit id make up the key, for example "dspmob_1_abc". When two rows share
    // all three, the first to ask gets the handler and the second gets null.
    const std::string unit = Format("{0}_{1}_{2}", data.adPlatform, data.adType, data.unitIDAndroid);
    if (m_AdHandlerMap.contains(unit)) return nullptr;
    IAdAdapter* adapter = GetAdAdapter(data.adPlatform);
    if (!adapter) {
        Log::e("Not Find AdAdapter For Ad:" + data.id);
        return nullptr;
    }

    // The entry is made even when the handler is null, so a unit that its network cannot serve is
    // not tried again. A missing adapter returns earlier and leaves no entry, so that unit can be
    // asked for later.
    const AdHandlerPtr& handler = m_AdHandlerMap[unit] = NewHandler(*adapter, data.adType);
    if (handler) {
        handler->SetAdConfig(data);
        handler->BindAdapter(*adapter);
    }
    Log::i("AD-Init Handle:" + data.id);
    // The map keeps ownership, so the caller must not delete the pointer.
    return handler.get();
}

void AdsMgr::PreloadAllAd() {
    // Banner, lazy and splash interfaces load when they are shown.
    for (const auto& [name, slot] : m_AdInterfaceMap) {
        // The cast goes by class and not by type number, so it also takes in classes derived from
        // AdFullScreenInterface.
        if (dynamic_cast<AdFullScreenInterface*>(slot.get())) slot->PreLoadAd();
    }
}

// Goes by the exact type number and leaves out the class test of PreloadAllAd, so passing
// AdType::Banner does preload banners.
void AdsMgr::PreloadAdByType(int adType) {
    for (const auto& [name, slot] : m_AdInterfaceMap) {
        if (slot->adType() == adType) slot->PreLoadAd();
    }
}

} // namespace Brask
