#pragma once

// The rules of loading and showing for each kind of ad. A network's handler fills in the `Do` steps, which answer
// whether the network took the request.

#include "base/geometry.h"
#include "services/ads/handlers/ad_handler.h"

namespace Brask {

/// An ad that is loaded ahead, and can be shown only once it is ready.
class PreloadedAdHandler : public AdHandler {
public:
    bool PreLoadAd() override;
    bool ShowAd() override;

protected:
    virtual bool DoPreLoadAd() = 0;
    virtual bool DoShowAd() = 0;
};

/// Interstitials, rewarded videos and splashes.
class AdFullScreenHandler : public PreloadedAdHandler {
public:
    int failedWaitDuration() const override;
    int failedWaitAddOffset() const override;
    bool PreLoadAd() override;
};

class AdMixHandler : public PreloadedAdHandler {
public:
    void RefreshAd() override {
        if (m_IsShowing) DoRefreshAd();
    }
    void HideAd() override { DoHideAd(); }

protected:
    virtual void DoHideAd() {}
    virtual bool DoRefreshAd() { return false; }

    /// Kept by the network's handler.
    bool m_IsShowing = false;
};

/// A banner may be put on screen while it still loads.
class AdBannerHandler : public AdHandler {
public:
    int failedWaitDuration() const override { return 30; }
    int failedWaitAddOffset() const override { return 10; }

    bool PreLoadAd() override { return DoPreLoadAd(); }
    bool ShowAd() override;
    void RefreshAd() override {
        if (m_IsShowing) DoRefreshAd();
    }
    void HideAd() override {
        if (std::exchange(m_IsShowing, false)) DoHideAd();
    }

protected:
    virtual bool DoPreLoadAd() = 0;
    virtual bool DoShowAd() = 0;
    virtual void DoHideAd() = 0;
    virtual bool DoRefreshAd() { return false; }

    bool m_IsShowing = false;
};

class IBannerHandler {
public:
    virtual Vec2 GetBannerSizeInPixel() const = 0;

protected:
    ~IBannerHandler() = default;
};

} // namespace Brask
