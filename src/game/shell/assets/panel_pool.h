#pragma once

#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

#include <queue>

namespace Moxhaven::Game {

class PromotionBase;

/// The promotions won in a battle, shown one at a time. The panel reads its `std::shared_ptr<PromotionBase>` as
/// argument 0.
class PanelPool : public TSingleton<PanelPool> {
public:
    void AddPromotion(std::shared_ptr<PromotionBase> promotionPanel) { m_Panels.push(std::move(promotionPanel)); }
    /// Shows the oldest, unless one is showing.
    void DisplayPanel();

    /// True while one is showing.
    bool CurShowPanelIsOver() const { return m_CurShowPanelIsOver; }
    /// False brings up the next.
    void SetCurShowPanelIsOver(bool showing);
    /// The popup has gone, by whatever way. This does not bring up the next.
    void OnPanelClosed() { m_CurShowPanelIsOver = false; }

private:
    std::queue<std::shared_ptr<PromotionBase>> m_Panels;
    bool m_CurShowPanelIsOver = false;
};

} // namespace Moxhaven::Game
