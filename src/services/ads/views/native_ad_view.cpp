/*
 * Binds a view to the native ad handler of a name and copies the handler's texts and pictures into
 * whatever widgets exist. ShowAd first displays what the handler already holds and then may start
 * a load, whose results arrive through the bound listeners and fill the same widgets. While
 * enabled, a timer repeats this for the current name. Disabling hides the widgets and stops the
 * timer but keeps the handler bound until another replaces it or the view is destroyed.
 */
#include "services/ads/views/native_ad_view.h"

#include "framework/runtime/timing/timer.h"
#include "services/ads/ads_mgr.h"
#include "services/ads/views/loading_spin.h"

namespace Brask {
namespace {

void Fill(Text* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    label->SetEnabled(true);
}

void Fill(Image* image, const SpritePtr& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    // An image without a sprite is switched off, since it would otherwise draw as a plain
    // rectangle.
    image->SetEnabled(sprite != nullptr);
}

} // namespace

void NativeAdView::WhenCreated() {
    if (m_LoadingAnim) StartLoadingSpin(*m_LoadingAnim);
}

void NativeAdView::WhenEnabled() {
    if (!m_AutoShowOnEnable) return;
    Refresh();
    m_Timer = Timer::S().Post2Really({this, &NativeAdView::Refresh}, m_RefreshTime, -1);
}

void NativeAdView::WhenDisabled() {
    HideAdUI();
    Timer::CancelAndForget(m_Timer);
}

void NativeAdView::ShowAd(const std::string& name, bool load) {
    if (name.empty()) return;
    m_AdName = name;
    // Binding precedes the load, so that no result can arrive before the listeners are in place.
    BindHandler(AdsMgr::S().GetNativeAdHandler(name));
    if (!m_AdHandler) return Log::w("Not Find AdHandler:" + name);
    UpdateUI();
    if (load) m_AdHandler->LoadAd();
    RegisterForImpression();
}

void NativeAdView::BindHandler(Ref<NativeAdHandler> handler) {
    // The same three object and method pairs are used to leave the old handler and to join the new
    // one, so the two lists must stay alike.
    const INativeAdHandler::Listener onText{this, &NativeAdView::OnTextLoaded}, onIcon{this, &NativeAdView::FillIcon},
        onCover{this, &NativeAdView::FillCover};
    if (m_AdHandler) {
        // Mirrors RegisterForImpression, which registers only when there is a button.
        if (m_ActionButton) m_AdHandler->UnRegisterViewForImpression();
        m_AdHandler->UnBind(onText, onIcon, onCover);
    }
    m_AdHandler = std::move(handler);
    if (m_AdHandler) m_AdHandler->Bind(onText, onIcon, onCover);
}

void NativeAdView::RegisterForImpression() {
    // The handler must not be null here. ShowAd checks it beforehand, and OnTextLoaded is called
    // by a bound handler.
    if (m_ActionButton) m_AdHandler->RegisterViewForImpression(m_Root, {m_ActionButton});
}

void NativeAdView::UpdateUI() {
    const AdState state = m_AdHandler->adState();
    // After a failure the widgets stay as they are, so an ad already on display is not blanked.
    if (state == AdState::Failed) return;
    const bool waiting = state == AdState::NONE || state == AdState::Loading;
    if (m_LoadingAnim) m_LoadingAnim->SetActive(waiting);
    if (waiting) return HideAdUI();
    FillText();
    FillIcon();
    FillCover();
}

void NativeAdView::HideAdUI() {
    for (Component* part : std::initializer_list<Component*>{m_TitleLabel, m_SocialContextLabel, m_CallToActionLabel,
                                                             m_CoverImage, m_IconImage}) {
        if (part) part->SetEnabled(false);
    }
    // The button is hidden through its node, so enabling the labels does not bring it back;
    // FillText has to activate it.
    if (m_ActionButton) m_ActionButton->node().SetActive(false);
}

void NativeAdView::FillText() {
    Fill(m_TitleLabel, m_AdHandler->adTitle());
    Fill(m_SocialContextLabel, m_AdHandler->socialContext());
    Fill(m_CallToActionLabel, m_AdHandler->callToAction());
    if (m_CallToActionLabel && m_ActionButton) m_ActionButton->node().SetActive(true);
}

void NativeAdView::FillIcon() {
    Fill(m_IconImage, m_AdHandler->iconSprite());
}

void NativeAdView::FillCover() {
    Fill(m_CoverImage, m_AdHandler->coverImage());
}

void NativeAdView::OnTextLoaded() {
    FillText();
    // A newly loaded ad is registered again, because the registration in ShowAd was made before
    // its content had arrived.
    RegisterForImpression();
}

} // namespace Brask
