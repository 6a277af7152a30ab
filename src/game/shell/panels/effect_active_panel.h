#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

struct EffectActivePanelData {
    std::string bgImageName, titleText, descriptionText, contentImageName;
    Action confirmCallback, closeCallback;
};

/// Announces something with a picture, and leaves by itself after a moment. Its arguments are an
/// `EffectActivePanelData` and perhaps the picture's scale.
class EffectActivePanel : public AbstractPopup {
    COMPONENT(EffectActivePanel, AbstractPopup)

public:
    static inline bool s_IsOpening = false;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnPanelHideBegin() override;
    void OnClose() override;
    void Refresh(const EffectActivePanelData& data);
    Routine WaiteToClose();

    Ref<Text> m_TitleText, m_DetailText;
    Ref<Image> m_ContentImage;
    Ref<Button> m_ConfirmBtn;
    Vec3 m_IconScale = Vec3::One();
    Action m_ClostAction;

    FIELDS(m_TitleText, m_DetailText, m_ContentImage, m_ConfirmBtn)
};

} // namespace Moxhaven::Game
