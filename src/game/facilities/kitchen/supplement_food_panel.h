#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Gives food for an advert, five times. The five come back on a later day, but only once all have been used.
class SupplementFoodPanel : public AbstractPopup {
    COMPONENT(SupplementFoodPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void RefreshPanelInfo();
    void Accept();

    Ref<Button> m_BlackBtn, m_AcceptBtn;
    Ref<Text> m_Cont, m_FoodNumber, m_TodayCount;

    FIELDS(m_BlackBtn, m_AcceptBtn, m_Cont, m_FoodNumber, m_TodayCount)
};

} // namespace Moxhaven::Game
