/*
 * Joins the rows to their workshop and words what differs between the two facilities. An advert
 * finishes a running product through the workshop, after which the row redraws itself.
 */
#include "game/facilities/workshops/workshop_panels.h"

#include "framework/data/language/tr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/workshop_tables.h"

namespace Moxhaven::Game {

void WorkshopItem::OnAdvertClick() {
    // Runs when the advert is over, by which time the row may be gone, hence the test. The product
    // is delivered either way, as the id is copied and the workshop outlives the panel.
    const auto finish = [&workshop = m_Workshop, id = product().id, row = Ref<RecipeRow>(this)] {
        workshop.FinishNow(id);
        if (row) row->Init();
    };
    AdsManager::S().PlayRewardAD("AddFood", finish);
}

std::string BaicaohuItem::LockCondition() const {
    return Tr("百草屋升至 <color=#9C4B45>{0}</color>级 后解锁", product().unlockLevel);
}

std::string ForgeHouseItem::LockCondition() const {
    return Tr("锻造房升至 <color=#9C4B45>{0}</color>级 后解锁", product().unlockLevel);
}

std::string ForgeHouseItem::CountText(const CostItem& ingredient) const {
    const std::string needed = std::to_string(ingredient.value);
    // Asks the inventory the same question that decides whether the make button looks ready, here
    // for one ingredient.
    const bool isShort = !MainGameMgr::S().inventoryMgr()->HaveEnoughItem({ingredient});
    return isShort ? CommonUIMethod::GetStrForColor(kShortColor, needed) : needed;
}

void BaicaohuPanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    const auto* next = NextLevelInfo<BaicaohuInfo>();
    m_NextUnlockName->SetText(next ? Tr(next->GetCurMedicinalPowderName()) : Tr("无"));
}

} // namespace Moxhaven::Game
