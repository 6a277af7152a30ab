#pragma once

#include "engine/scene/node.h"
#include "services/ads/interfaces/ad_interface.h"

namespace Brask {

/// Has an SDK draw a banner centred on this element, and gives the element the banner's size.
class AdBannerView : public Component, private IAdInterfaceEventListener {
    COMPONENT(AdBannerView, Component)

public:
    AdSize adSize() const { return m_AdSize; }
    void SetAdSize(AdSize size) { m_AdSize = size; }
    std::string adPlacementID() const override { return m_AdPlacementName; }

    /// The empty name stands for the last placement.
    void ShowAd(const std::string& name = {});
    void HideAd();
    /// The banner's top left corner, in dp from the top left of the screen.
    Vec2 GetBannerDPPosition() const;

private:
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override { HideAd(); }
    void WhenDestroyed() override { BindAdInterface({}); }
    void OnAdLoadEvent() override;

    void BindAdInterface(const std::string& name);
    void InnerShowAd();
    void SyncViewSize();

    std::string m_AdPlacementName;
    /// The banner follows the element in every frame.
    bool m_IsDynamicPosition = false;
    bool m_AutoShowOnEnable = true;
    /// Takes the element's place as the centre.
    OptionalRef<Node> m_CenterRoot;

    AdSize m_AdSize = AdSize::MediumRectangle;
    bool m_IsShowingAd = false;
    Ref<AdInterface> m_AdInterface;

    FIELDS(m_AdPlacementName, m_IsDynamicPosition, m_AutoShowOnEnable, m_CenterRoot)
};

} // namespace Brask
