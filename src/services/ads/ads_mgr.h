#pragma once

#include "base/ordered_map.h"
#include "framework/runtime/core/singleton.h"
#include "services/ads/ad_placement.h"
#include "services/ads/interfaces/ad_interface.h"

namespace Brask {

class NativeAdHandler;
struct SDKAdapterConfig;
struct SDKConfig;

/// The entry to advertising. It keeps, for the whole run, an adapter for each network, an interface for each slot
/// that the table "ad_config" names, a handler for each unit there, and a placement for each row of "ad_placement".
///
///     placement -> interface -> waterfall -> handler -> the network's SDK
class AdsMgr : public TSingleton<AdsMgr> {
public:
    static constexpr const char* KEY_NO_ADS = "key_noads";
    static constexpr const char* KEY_SHOW_SPLASH = "game_show_splash";

    void OnSingletonInit() override { AdInterface::RestoreDefaultSettings(); }

    // The start, in this order. The first two run once.
    void Init();
    void InitAllAdData();
    void PreloadAllAd();
    void PreloadAdByType(int adType);
    /// After a reload of the tables. Only new units of known interfaces are taken up.
    void ReInitAllAdData();

    bool isNoAdsMode() const { return m_IsNoAds; }
    void SetIsNoAdsMode(bool noAds);
    int platformCount() const { return m_AdAdapterMap.size(); }

    // Null for an unknown name.
    Ref<AdInterface> GetAdInterface(const std::string& interfaceName) const;
    Ref<AdInterface> GetInterfaceByName(const std::string& name) const { return GetAdInterface(name); }
    Ref<AdPlacement> GetAdPlacement(const std::string& adName) const;
    /// Index 0 is the first interface, any other the second. Logs why when there is none.
    Ref<AdInterface> GetAdInterfaceByPlacementID(const std::string& placementID, int index) const;
    IAdAdapter* GetAdAdapter(const std::string& platformName) const;
    /// Always null: neither network serves native ads.
    Ref<NativeAdHandler> GetNativeAdHandler(const std::string& id) const;

    /// Null for a unit that is unusable, or that has been asked for before.
    AdHandler* CreateAdHandler(const TDAdConfig& data);

    void ShowBannerAd(const std::string& placementID, AdSize size, AdPosition position, int x, int y, bool force);
    void SetBannerPosition(const std::string& placementID, AdPosition position, int x, int y);
    void ShowMixFullscreenAd(const std::string& placementID, bool force);
    void RequestSplashAD();
    void HideAdById(const std::string& placementID);
    void HideAllAd();
    void ShowTestView();

    std::string GetReadyADNetWorkByPlacement(const std::string& placementID) const;
    /// What attribution calls a registered network; empty for any other.
    std::string GetAttrPlatformName(const std::string& key) const;

private:
    void InitSupportedAdapter(const SDKConfig& config);
    bool RegisterAdapter(const SDKConfig& sdkConfig, const SDKAdapterConfig& adapterConfig);
    static void InitRemoteConfig();
    void InitAdapterData();
    void InitAdInterfaceMap();
    void InitAdPlacementMap();
    static std::string SwitchSdkName(const std::string& name);

    bool m_IsNoAds = false, m_IsInit = false, m_IsDataInit = false;
    OrderedMap<std::string, std::shared_ptr<IAdAdapter>> m_AdAdapterMap;
    OrderedMap<std::string, std::shared_ptr<AdInterface>> m_AdInterfaceMap;
    std::map<std::string, std::shared_ptr<AdPlacement>> m_AdPlacementMap;
    /// By unit. A null handler says that the unit's network makes none.
    std::map<std::string, AdHandlerPtr> m_AdHandlerMap;
};

} // namespace Brask
