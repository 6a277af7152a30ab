#include "game/facilities/lobby/lobby_panel.h"

#include "engine/ui/text.h"
#include "framework/data/language/tr.h"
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
    // At the top there is nothing to list: the text says so plainly, with no bullet.
    if (next) {
        ShowLines(*m_UnlockContentValue, next->unlockContent);
    } else {
        m_UnlockContentValue->SetText(Tr("无"));
    }
}

void LobbyPanel::AddRecruitmentBox(RecruitType medal, const std::string& spriteName) {
    const Ref<Node> box = Instantiate(*m_RecruitmentOrderItem, m_Bottom);
    box->GetComponent<ItemICom>()->OnInit(this, {}, Args{medal, FindSprite(spriteName)});
}

} // namespace Moxhaven::Game
