#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Lists the four living rooms on the side of the one that it is opened with: {`FacilityType`}.
class LivableRoomPanel : public AbstractPopup {
    COMPONENT(LivableRoomPanel, AbstractPopup)

private:
    static constexpr int LivableRoomCount = 4;

    void OnPanelOpen(const Args& args) override;

    Ref<Image> m_LivableRoomName;
    Ref<Text> m_BriefIntroduction;
    Ref<Node> m_LivableRoomTra, m_LivableItem;
    FIELDS(m_LivableRoomName, m_BriefIntroduction, m_LivableRoomTra, m_LivableItem)
};

} // namespace Moxhaven::Game
