/*
 * Shows an effect's picture and texts, and hides itself on confirmation or after 1.5 seconds. Both
 * ways lead through `OnPanelHideBegin`, which runs the close action.
 */
#include "game/shell/panels/effect_active_panel.h"

#include "framework/data/language/i18_mgr.h"
#include "game/shell/assets/sprite_loader.h"

namespace Moxhaven::Game {

void EffectActivePanel::OnUIInit() {
    Super::OnUIInit();
    const SystemLanguage language = I18Mgr::S().language();
    if (language == SystemLanguage::German) m_DetailText->SetFontSize(30);
    if (language == SystemLanguage::English) m_DetailText->SetFontSize(35);
}

void EffectActivePanel::OnPanelOpen(const Args& args) {
    // Set before `Refresh`, which applies it. The second argument is optional; without it the
    // current scale stays.
    if (args.size() > 1) m_IconScale = args.Get<Vec3>(1);
    Refresh(args.Get<EffectActivePanelData>(0));
    s_IsOpening = true;
    StartRoutine(WaiteToClose());
}

void EffectActivePanel::Refresh(const EffectActivePanelData& data) {
    if (!data.contentImageName.empty()) {
        SpriteLoader::S().ResetImageSprite(data.contentImageName, *m_ContentImage);
        m_ContentImage->SetNativeSize();
        m_ContentImage->node().SetLocalScale(m_IconScale);
    }
    m_TitleText->SetText(data.titleText);
    m_DetailText->SetText(data.descriptionText);
    // Cleared first, or callbacks from an earlier refresh would run again on the next click.
    m_ConfirmBtn->onClick.Clear();
    m_ConfirmBtn->onClick.Add(data.confirmCallback);
    m_ConfirmBtn->onClick.Add({this, &EffectActivePanel::HideSelfWithAnim});
    if (data.closeCallback) m_ClostAction = data.closeCallback;
}

Routine EffectActivePanel::WaiteToClose() {
    co_await WaitSeconds(1.5f);
    HideSelfWithAnim();
}

void EffectActivePanel::OnPanelHideBegin() {
    Super::OnPanelHideBegin();
    m_ClostAction();
}

void EffectActivePanel::OnClose() {
    // Dropped so that a later opening without a close callback does not run this one.
    m_ClostAction = nullptr;
    s_IsOpening = false;
}

} // namespace Moxhaven::Game
