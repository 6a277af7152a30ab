#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/facilities/inventory/items.h"

namespace Moxhaven::Game {

/// Shows the inventory's stack that is its first argument, and sells as many of it as the player picks.
class ItemDetailsPanel : public AbstractPopup {
    COMPONENT(ItemDetailsPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void GenerateItemName();
    /// A tap steps once, and holding the button repeats that.
    void BindCountButton(Button& button, int step);
    Routine Repeat(int step);
    void ChangeCount(int step);
    int64_t AllPrice() const { return int64_t{m_SelectedNumber} * m_CurInventoryItem->Price; }
    void Sell();

    Ref<Button> m_BlackBtn, m_IncreaseBtn, m_ReduceBtn, m_SellBtn;
    /// A slot for each character of the name, each holding a text.
    std::vector<Ref<Image>> m_NameList;
    Ref<Text> m_BriefIntroduction, m_UnitPrice, m_Have, m_SellNumber, m_AllPrice;
    Ref<Image> m_ItemIcon, m_KungfuName;

    ItemPtr m_CurInventoryItem;
    int m_SelectedNumber = 0;
    RoutineHandle m_Repeating;

    FIELDS(m_BlackBtn, m_IncreaseBtn, m_ReduceBtn, m_SellBtn, m_NameList, m_BriefIntroduction, m_UnitPrice, m_Have,
           m_SellNumber, m_AllPrice, m_ItemIcon, m_KungfuName)
};

} // namespace Moxhaven::Game
