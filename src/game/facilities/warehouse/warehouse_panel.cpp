/*
 * Lays the inventory out on shelves and handles building or upgrading the warehouse.
 * RefreshPanelInfo drives the display: it picks between the capacities and the build view, then
 * FillShelves creates missing cells and hands an item or null to each. The inventory events rerun
 * it while the panel is open. A tap on a filled cell opens ItemDetailsPanel, whose sale sends one
 * of those events back.
 */
#include "game/facilities/warehouse/warehouse_panel.h"

#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/facilities/inventory/item_icon.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/quarters_tables.h"

namespace Moxhaven::Game {

namespace {

bool IsBuilt() {
    return FacilityMgr::IsFacilityUnlocked(FacilityType::Warehouse);
}

} // namespace

void WarehouseItem::OnInit(AbstractPage& panel) {
    m_WarehousePanel = &panel;
    m_GoodsBtn->onClick.Add({this, &WarehouseItem::OpenDetails});
}

void WarehouseItem::AddItemToWarehouse(ItemPtr item) {
    CurItemBase = std::move(item);
    // With the button hidden, an empty cell cannot be tapped, so OpenDetails has an item to pass.
    m_GoodsBtn->SetActive(CurItemBase != nullptr);
    m_Nums->SetActive(CurItemBase != nullptr);
    if (!CurItemBase) return;
    ShowItemIcon(*m_WarehousePanel, *CurItemBase, *m_GoodsImg, *m_KungfuName);
    m_Nums->SetText(std::to_string(CurItemBase->Number));
}

void WarehouseItem::OpenDetails() {
    AudioManager::S().PlayButtonSound();
    // ItemDetailsPanel reads the item from argument 0, so it stays first.
    UIMgr::S().OpenPanel(UIID::ItemDetailsPanel, Args{CurItemBase, m_WarehousePanel});
}

void WarehousePanel::OnOpen() {
    Super::OnOpen();
    // Disciples keep bringing materials while it is open.
    for (const EventID id : {EventID::RefreshWarehouseRes, EventID::OnAddItem})
        RegisterEvent(id, {this, &WarehousePanel::RefreshPanelInfo});
}

void WarehousePanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    const auto* next = NextLevelInfo<WarehouseLevelInfo>();
    if (IsBuilt())
        ShowCapacities(InventoryDataWrapper::Capacity(), next ? std::optional(next->GetCurReserves()) : std::nullopt);
    else
        ShowBuildView();
    FillShelves();
}

void WarehousePanel::ShowCapacities(int now, std::optional<int> next) {
    m_CurReservesValue->SetText(Tr("当前储量:{0}格", now));
    m_NextReservesValue->SetText(next ? Tr("下一级储量:{0}格", *next) : "");
}

void WarehousePanel::ShowBuildView() {
    // The current level's capacity goes into the line for the next one here, while the price below
    // comes from the next level.
    ShowCapacities(InventoryDataWrapper::NOTUNLOCK, CurLevelInfo<WarehouseLevelInfo>().GetCurReserves());
    m_IconImage->SetSprite(FindSprite("NotUnlockWarehouse"));
    m_LevelValue->node().parent()->SetActive(false);
    m_UpgradeText->SetText(Tr("建造"));
    m_Price->ShowBuild(Require(NextLevelInfo()), *this);
}

void WarehousePanel::FillShelves() {
    while (std::ssize(m_CurItemList) < InventoryDataWrapper::Capacity()) {
        const Ref<Node> cell = Instantiate(*m_WarehouseItem, m_GoodsTrans);
        cell->SetActive(true);
        m_CurItemList.emplace_back(cell->GetComponent<WarehouseItem>())->OnInit(*this);
    }
    std::vector<ItemPtr> shown = MainGameMgr::S().inventoryMgr()->GetAllInventoryItemList();
    // Cut before the sort, so with more items than cells the last in the inventory's order are
    // left out.
    shown.resize(std::min(shown.size(), m_CurItemList.size()));
    std::ranges::stable_sort(shown, {}, &ItemBase::GetSortId);
    // The padding comes after the sort, which would otherwise call GetSortId on null. With 3 items
    // and 20 cells it adds 17 nulls, which clear cells that were filled earlier.
    shown.resize(m_CurItemList.size());
    for (size_t i = 0; i < shown.size(); ++i) m_CurItemList[i]->AddItemToWarehouse(shown[i]);
}

void WarehousePanel::OnUpgradeClick() {
    // Nothing is built or upgraded unless the payment goes through; without it the panel stays
    // open.
    if (!FacilityPrice::Pay(NextLevelInfo())) return;
    if (IsBuilt())
        Upgrade();
    else
        SendEvent(EventID::OnStartUnlockFacility, FacilityType::Warehouse);
    Leave();
}

} // namespace Moxhaven::Game
