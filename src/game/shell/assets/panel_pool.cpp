/*
 * Hands queued promotions to one top panel at a time, with a flag that holds back the next until
 * it is cleared.
 */
#include "game/shell/assets/panel_pool.h"

#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/tasks/rewards/promotions.h"

namespace Moxhaven::Game {

void PanelPool::DisplayPanel() {
    if (m_CurShowPanelIsOver || m_Panels.empty()) return;
    // Raised before the panel opens, so a nested call returns early instead of opening a second.
    m_CurShowPanelIsOver = true;
    const std::shared_ptr<PromotionBase> promotion = m_Panels.front();
    m_Panels.pop();
    UIMgr::S().OpenTopPanel(UIID::PromotionPanel, nullptr, Args{promotion});
}

void PanelPool::SetCurShowPanelIsOver(bool showing) {
    // Passing true only raises the flag, since `DisplayPanel` then returns at once.
    m_CurShowPanelIsOver = showing;
    DisplayPanel();
}

} // namespace Moxhaven::Game
