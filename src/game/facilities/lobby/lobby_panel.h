#pragma once

#include "game/facilities/buildings/facility_panel.h"
#include "game/model/character_types.h"

namespace Moxhaven::Game {

/// The lobby: what its next level opens, and the two boxes in which disciples are recruited.
class LobbyPanel : public FacilityPanel {
    COMPONENT(LobbyPanel, FacilityPanel)

public:
    LobbyPanel() : FacilityPanel(FacilityType::Lobby) {}

private:
    void OnUIInit() override;
    void RefreshPanelInfo() override;
    void AddRecruitmentBox(RecruitType medal, const std::string& spriteName);

    Ref<Text> m_UnlockContentValue;
    Ref<Node> m_Bottom, m_RecruitmentOrderItem;
    FIELDS(m_UnlockContentValue, m_Bottom, m_RecruitmentOrderItem)
};

} // namespace Moxhaven::Game
