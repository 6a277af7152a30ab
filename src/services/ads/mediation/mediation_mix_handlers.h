#pragma once

// The mediation SDK's mixed ads. One that finds itself in an interface of another type refuses to load.

#include "services/ads/mediation/mediation_handlers.h"

namespace Brask {

struct AdMixLayout;

template <class Kind>
class MediationMixHandler : public MediationHandler<Kind> {
protected:
    /// Null unless the interface is a mixed one.
    const AdMixLayout* layout() const;
    void CreateMixAd(MediationAdKind kind);
    /// An ad that shares the screen with the game.
    void CreateMixView();
    void PlaceMixView() const;
};

class MediationAdMixViewHandler : public MediationMixHandler<AdMixHandler> {
public:
    bool isAdReady() override { return m_Ad.IsReady(); }
    void SyncAdPosition() override { PlaceMixView(); }

protected:
    virtual void SetExpressSize() const;

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;
    void DoCleanAd() override { m_Ad = {}; }
};

/// Keeps its first ad for good, and reports each showing.
class MediationAdMixOnlyViewHandler : public MediationAdMixViewHandler {
public:
    bool isAdReady() override;
    bool ShowAd() override;

private:
    void SetExpressSize() const override {}
    bool DoShowAd() override;
    void DoHideAd() override;

    bool m_IsReady = false;
};

class MediationAdMixFullScreenHandler : public MediationMixHandler<AdMixHandler> {
public:
    bool isAdReady() override { return m_Ad.IsReady(); }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void OnClosed();
};

class MediationAdMixViewLazyHandler : public MediationMixHandler<AdBannerHandler> {
public:
    bool isAdReady() override { return m_AdState != AdState::Failed; }
    void SyncAdPosition() override { PlaceMixView(); }

private:
    bool DoPreLoadAd() override;
    /// False until the SDK has reported the view shown.
    bool DoShowAd() override;
    void DoHideAd() override;
    bool DoRefreshAd() override;
    void DoCleanAd() override { m_Ad = {}; }
    void OnShown();
};

extern template class MediationMixHandler<AdMixHandler>;
extern template class MediationMixHandler<AdBannerHandler>;

} // namespace Brask
