/*
 * Makes one row per product on the first refresh and reuses those rows on later ones, which a
 * change of materials also triggers.
 */
#include "game/facilities/workshops/recipe_panel.h"

#include "game/model/event_id.h"

namespace Moxhaven::Game {

void RecipePanel::OnOpen() {
    Super::OnOpen();
    // The rows and the upgrade draw on the same materials.
    RegisterEvent(EventID::OnRawMaterialChangeEvent, {this, &RecipePanel::RefreshPanelInfo});
}

void RecipePanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    UpdateItems();
}

void RecipePanel::UpdateItems() {
    if (m_Items.empty()) {
        for (Product& product : Products()) {
            const Ref<Node> row = Instantiate(*m_RowTemplate, m_RowParent);
            row->SetActive(true);
            m_Items.emplace_back(row->GetComponent<RecipeRow>())->OnInit(*this, std::move(product));
        }
    }
    // Init moves an open row to the front, so the last open product in the list ends on top.
    for (const Ref<RecipeRow>& row : m_Items) row->Init();
}

} // namespace Moxhaven::Game
