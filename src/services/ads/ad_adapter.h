#pragma once

#include "services/ads/handlers/ad_handler.h"
#include "services/platform/startup/sdk_adapter.h"

namespace Brask {

/// One ad network, as the ad manager sees it.
class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;

    /// What the column AdPlatform calls this network.
    virtual std::string adPlatform() const = 0;
    /// Added to the eCPM of each of its units.
    virtual int adPlatformScore() const { return 0; }

    // A new handler on every call, or null for a type that the network does not serve.
    virtual AdHandlerPtr CreateBannerHandler() { return nullptr; }
    virtual AdHandlerPtr CreateInterstitialHandler() { return nullptr; }
    virtual AdHandlerPtr CreateRewardVideoHandler() { return nullptr; }
    virtual AdHandlerPtr CreateNativeAdHandler() { return nullptr; }
    virtual AdHandlerPtr CreateSplashAdHandler() { return nullptr; }
    virtual AdHandlerPtr CreateMixViewHandler() { return nullptr; }
    virtual AdHandlerPtr CreateMixOnlyViewHandler() { return nullptr; }
    virtual AdHandlerPtr CreateMixViewLazyHandler() { return nullptr; }
    virtual AdHandlerPtr CreateMixFullScreenHandler() { return nullptr; }

    /// Once, when the tables are loaded and before any handler is asked for.
    virtual void InitWithData() {}

    /// Its place in the order of registration.
    int platformIndex = 0;
};

class AbstractAdsAdapter : public AbstractSDKAdapter, public IAdAdapter {};

} // namespace Brask
