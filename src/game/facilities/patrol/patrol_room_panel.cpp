/*
 * Shows what the next patrol level unlocks and what it costs, and takes the coins on upgrade.
 */
#include "game/facilities/patrol/patrol_room_panel.h"

#include "framework/data/language/tr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/quarters_tables.h"

namespace Moxhaven::Game {

void PatrolRoomPanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    const auto* next = NextLevelInfo<PatrolRoomInfo>();
    if (!next) return;
    m_NextLevelUnlock->SetText(Tr(next->UnlockTower));
    m_Price->ShowCoins(*next, *this);
}

void PatrolRoomPanel::OnUpgradeClick() {
    const FacilityLevelInfo* next = NextLevelInfo();
    // The null test comes first, so nothing is charged at the highest level, and Upgrade waits for
    // ReduceCoinNum to succeed.
    if (next && Player().ReduceCoinNum(next->upgradeCoinCost)) Upgrade();
}

} // namespace Moxhaven::Game
