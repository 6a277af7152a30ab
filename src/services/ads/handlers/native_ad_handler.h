#pragma once

// A native ad is only its texts and pictures: the game's own widgets show them.

#include "engine/ui/widgets.h"
#include "services/ads/ad_types.h"

namespace Brask {

class INativeAdHandler {
public:
    using Listener = Delegate<void(INativeAdHandler&)>;

    virtual std::string adTitle() const { return {}; }
    virtual std::string socialContext() const { return {}; }
    virtual std::string callToAction() const { return {}; }
    virtual SpritePtr iconSprite() const { return nullptr; }
    virtual SpritePtr coverImage() const { return nullptr; }
    virtual AdState adState() const = 0;

    /// The view whose showing counts as an impression, and the buttons whose taps count as clicks.
    virtual void RegisterViewForImpression(Node* /*view*/, const std::vector<Ref<Button>>& /*buttons*/) {}
    virtual void UnRegisterViewForImpression() {}
    virtual void LoadAd() = 0;
    virtual void Bind(const Listener& textLoadL, const Listener& iconLoadL, const Listener& coverImageL) = 0;
    virtual void UnBind(const Listener& textLoadL, const Listener& iconLoadL, const Listener& coverImageL) = 0;

protected:
    ~INativeAdHandler() = default;
};

/// The base of a network's native ads.
class NativeAdHandler : public Component, public INativeAdHandler {
    COMPONENT(NativeAdHandler, Component)

public:
    const std::string& adName() const { return m_AdName; }
    void SetAdName(std::string name) { m_AdName = std::move(name); }
    AdState adState() const override { return m_AdState; }

    void LoadAd() override;
    void Bind(const Listener& textLoadL, const Listener& iconLoadL, const Listener& coverImageL) override;
    void UnBind(const Listener& textLoadL, const Listener& iconLoadL, const Listener& coverImageL) override;

protected:
    virtual void CleanCurrentAD() {}
    virtual void LoadAdInner() {}

    void OnTextLoadFinish();
    void OnIconLoadFinish() { On_AdIconLoadFinish(*this); }
    void OnCoverImageLoadFinish() { On_AdCoverImageLoadFinsh(*this); }

    void WhenDestroyed() override { CleanCurrentAD(); }

    std::string m_AdName, m_AdUnitID;
    /// How many views are bound.
    int m_RefCount = 0;

private:
    Signal<INativeAdHandler&> On_AdTextLoadFinish, On_AdIconLoadFinish, On_AdCoverImageLoadFinsh;
    AdState m_AdState = AdState::NONE;
};

} // namespace Brask
