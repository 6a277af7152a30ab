#include "game/facilities/lobby/lobby_panel.h"

#include "game/model/item_icom.h"

namespace Moxhaven::Game {

void LobbyPanel::OnUIInit() {
    Super::OnUIInit();
    AddRecruitmentBox(RecruitType::SilverMedal, "SilverOrderImg");
    AddRecruitmentBox(RecruitType::GoldMedal, "GoldOrderImg");
}

void LobbyPanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    const FacilityLevelInfo* next = NextLevelInfo();
    ShowLines(*m_UnlockContentValue, next ? next->unlockContent : std::vector<std::string>{"无"});
}

void LobbyPanel::AddRecruitmentBox(RecruitType medal, const std::string& spriteName) {
    const Ref<Node> box = Instantiate(*m_RecruitmentOrderItem, m_Bottom);
    box->GetComponent<ItemICom>()->OnInit(this, {}, Args{medal, FindSprite(spriteName)});
}

} // namespace Moxhaven::Game
