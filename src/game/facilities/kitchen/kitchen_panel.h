#pragma once

#include "game/facilities/workshops/recipe_panel.h"

namespace Moxhaven::Game {

/// One dish. Cooking it starts its buff, which lasts longer after an advert.
class FoodItem : public RecipeRow {
    COMPONENT(FoodItem, RecipeRow)

private:
    void ShowDurations() override;
    std::string StringID() const override;
    bool IsUnlock() const override;
    std::string LockCondition() const override;
    void OnMakeClick() override;
    void OnAdvertClick() override;
    bool IsAdvertMade() const override { return true; }

    Ref<Text> m_AdvertTimeText;

    FIELDS(m_AdvertTimeText)
};

/// Shows the food limit and the pace of recovery, and the dishes, of which each upgrade opens one.
class KitchenPanel : public RecipePanel {
    COMPONENT(KitchenPanel, RecipePanel)

public:
    KitchenPanel() : RecipePanel(FacilityType::Kitchen) {}

private:
    std::vector<Product> Products() const override;
    void RefreshPanelInfo() override;
    void OnUpgraded() override;

    Ref<Text> m_CurFoodLimitValue, m_NextFoodLimitValue, m_CurRecoverySpeedValue, m_NextRecoverySpeedValue;

    FIELDS(m_CurFoodLimitValue, m_NextFoodLimitValue, m_CurRecoverySpeedValue, m_NextRecoverySpeedValue)
};

} // namespace Moxhaven::Game
