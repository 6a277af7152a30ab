#pragma once

#include "game/facilities/buildings/facility_panel.h"
#include "game/facilities/inventory/items.h"

namespace Moxhaven::Game {

/// One place on the warehouse's shelves. A tap on a filled one opens the item's details.
class WarehouseItem : public Component {
    COMPONENT(WarehouseItem, Component)

public:
    void OnInit(AbstractPage& panel);
    /// Null empties it.
    void AddItemToWarehouse(ItemPtr item);

private:
    void OpenDetails();

    Ref<Image> m_GoodsImg, m_KungfuName;
    Ref<Button> m_GoodsBtn;
    Ref<Text> m_Nums;
    Ref<AbstractPage> m_WarehousePanel;
    ItemPtr CurItemBase;

    FIELDS(m_GoodsImg, m_KungfuName, m_GoodsBtn, m_Nums)
};

/// Shows the whole inventory, and upgrades the warehouse. Before there is one, it builds it, for the price of level 2.
class WarehousePanel : public FacilityPanel {
    COMPONENT(WarehousePanel, FacilityPanel)

public:
    WarehousePanel() : FacilityPanel(FacilityType::Warehouse) {}

private:
    void OnOpen() override;
    void RefreshPanelInfo() override;
    void OnUpgradeClick() override;
    void ShowCapacities(int now, std::optional<int> next);
    void ShowBuildView();
    void FillShelves();

    Ref<Text> m_CurReservesValue, m_NextReservesValue;
    Ref<Node> m_GoodsTrans, m_WarehouseItem;
    std::vector<Ref<WarehouseItem>> m_CurItemList;

    FIELDS(m_CurReservesValue, m_NextReservesValue, m_GoodsTrans, m_WarehouseItem)
};

} // namespace Moxhaven::Game
