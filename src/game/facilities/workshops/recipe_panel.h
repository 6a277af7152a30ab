#pragma once

#include "game/facilities/buildings/facility_panel.h"
#include "game/facilities/workshops/recipe_row.h"

namespace Moxhaven::Game {

/// The panel of a facility that makes things: under the upgrade, a `RecipeRow` for each product.
class RecipePanel : public FacilityPanel {
    COMPONENT(RecipePanel, FacilityPanel)

protected:
    using FacilityPanel::FacilityPanel;

    virtual std::vector<Product> Products() const = 0;
    void RefreshPanelInfo() override;

private:
    void OnOpen() override;
    void UpdateItems();

    Ref<Node> m_RowParent, m_RowTemplate;
    std::vector<Ref<RecipeRow>> m_Items;

    FIELDS(m_RowParent, m_RowTemplate)
};

} // namespace Moxhaven::Game
