#pragma once

// Everything that the game asks of the ad-mediation SDK, through the Android bridge.

#include "base/delegate.h"
#include "base/enum_names.h"
#include "engine/bridge/android_object.h"

namespace Brask {

namespace MediationSdk {

inline constexpr const char* PLATFORM = "kelvadsdk";
inline constexpr const char* SPLASH_UNIT = "splash";

// From the SDK's own configuration.
std::string GetAppId();
/// Empty for a name that it does not know.
std::string GetAdUnitId(const std::string& unitName);

void SetGdprConsent(bool granted);
void SetSegmentChannel(const std::string& channel);
/// With the configured app id.
void Start();
/// `tracker` hears each step, of every ad, for which it has a method.
void RegisterTracker(const AndroidObject& tracker);

} // namespace MediationSdk

namespace MediationAdsUtils {

/// Tells the SDK how many ads of a unit to keep loaded.
AndroidObject GetCacheConfig(int cacheCount);

} // namespace MediationAdsUtils

// The SDK's classes.
NAMED_ENUM(MediationAdKind, BannerAd, InterstitialAd, RewardedVideoAd, MixViewAd, MixFullScreenAd, SplashAd)
NAMED_ENUM(MediationAdEvent, onAdLoaded, onAdShown, onAdClicked, onAdClosed, onVideoCompleted, onRewarded)

struct MediationAdError {
    std::string ToString() const;

    int code = 0;
    std::string message;
};

/// A handle on one of the SDK's ad objects; empty by default. Once it has been asked to load, the SDK loads again by
/// itself after each close and each failure. Lengths are in dp.
class MediationAd {
public:
    MediationAd() = default;
    MediationAd(MediationAdKind kind, const std::string& unitName);

    explicit operator bool() const { return static_cast<bool>(m_Ad); }

    void On(MediationAdEvent event, Action callback) const;
    void OnFailedToLoad(Delegate<void(const MediationAdError&)> callback) const;

    void Load() const { m_Ad.Call("loadAd"); }
    /// False too for an empty handle.
    bool IsReady() const { return m_Ad && m_Ad.Call<bool>("isReady"); }
    /// The network of the line item that is ready; empty when none is.
    std::string GetReadyNetworkName() const { return m_Ad ? m_Ad.Call<std::string>("getReadyNetworkName") : ""; }

    void Show(const std::string& sceneId = {}) const;
    /// In the screen's orientation.
    void ShowSplash() const;
    void Hide() const { m_Ad.Call("hide"); }
    void Destroy() const { m_Ad.Call("destroy"); }

    void SetAnchor(int anchor) const { m_Ad.Call("setPosition", anchor); }
    void SetPosition(int x, int y) const { m_Ad.Call("setPosition", x, y); }
    void SetPositionRelative(int anchor, int x, int y) const { m_Ad.Call("setPositionRelative", anchor, x, y); }
    /// Names of areas that the SDK lacks are left out.
    void SetNativeLayout(const std::string& style, const std::vector<std::string>& interactiveAreas) const;
    void SetExpressAdSize(int width, int height) const { m_Ad.Call("setExpressAdSize", width, height); }
    void SetWidth(int width) const { m_Ad.Call("setWidth", width); }
    void SetHeight(int height) const { m_Ad.Call("setHeight", height); }

private:
    AndroidObject m_Ad, m_Listener;
};

} // namespace Brask
