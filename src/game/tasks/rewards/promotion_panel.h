/*
 * Declares the popup for a single promotion, which fills one set of widgets in either of two ways
 * and, once hidden, gives way to the next.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/tasks/rewards/promotions.h"

namespace Moxhaven::Game {

/// Celebrates the `std::shared_ptr<PromotionBase>` that is its argument, and then lets `PanelPool` show the next.
class PromotionPanel : public AbstractPopup {
    COMPONENT(PromotionPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnPanelHideComplete() override;
    void OnClose() override;

    // Both variants set the title, the level and the visibility of the kungfu's name, so neither
    // depends on what the other left behind.
    void ShowBreakthrough(const WugongBreakthrough& breakthrough);
    void ShowNewStage(const DiscipleRiseStage& rise);
    // Reached from a finished hide, and from an opening whose disciple cannot be found.
    void ShowNext();

    Ref<Image> m_PromotionTitleImg, m_CharacterImage;
    Ref<Text> m_CharacterName, m_KongfuName, m_Level;
    Ref<Button> m_ExitBtn;

    FIELDS(m_PromotionTitleImg, m_CharacterImage, m_CharacterName, m_KongfuName, m_Level, m_ExitBtn)
};

} // namespace Moxhaven::Game
