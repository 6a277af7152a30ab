#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Shows the map of the chapter that is its argument: the template named after the clan, such as "GaibangPanel".
class ChallengeBattlePanel : public AbstractPopup {
    COMPONENT(ChallengeBattlePanel, AbstractPopup)

private:
    void OnPanelOpen(const Args& args) override;

    Ref<Image> m_ChallengeBattleTitle;
    Ref<Node> m_Parent;
    Ref<Node> m_Map;

    FIELDS(m_ChallengeBattleTitle, m_Parent)
};

} // namespace Moxhaven::Game
