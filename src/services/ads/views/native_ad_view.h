#pragma once

#include "services/ads/handlers/native_ad_handler.h"

namespace Brask {

/// Shows a native ad in widgets of its own, any of which may be left out, and fetches a new one now and then.
class NativeAdView : public Component {
    COMPONENT(NativeAdView, Component)

public:
    const std::string& adName() const { return m_AdName; }
    void ShowAd(const std::string& name, bool load = true);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { BindHandler(nullptr); }

    void Refresh() { ShowAd(m_AdName); }
    void BindHandler(Ref<NativeAdHandler> handler);
    void RegisterForImpression();
    void UpdateUI();
    void HideAdUI();
    void FillText();
    void FillIcon();
    void FillCover();
    void OnTextLoaded();

    std::string m_AdName;
    bool m_AutoShowOnEnable = true;
    OptionalRef<Text> m_TitleLabel, m_SocialContextLabel, m_CallToActionLabel;
    OptionalRef<Image> m_CoverImage, m_IconImage;
    OptionalRef<Node> m_Root, m_LoadingAnim;
    OptionalRef<Button> m_ActionButton;
    float m_RefreshTime = 30;

    int m_Timer = -1;
    Ref<NativeAdHandler> m_AdHandler;

    FIELDS(m_AdName, m_AutoShowOnEnable, m_TitleLabel, m_SocialContextLabel, m_CallToActionLabel, m_CoverImage,
           m_IconImage, m_Root, m_LoadingAnim, m_ActionButton, m_RefreshTime)
};

} // namespace Brask
