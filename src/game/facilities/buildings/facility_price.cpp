/*
 * Checks, takes and displays the price of a facility step. The static methods serve callers that
 * have no widget, such as the controllers' tip marks, and the Show methods fill the piece and end
 * in ShowReady, which sets the red point and the button. IsAffordable and Pay share one check, so
 * what is displayed as affordable agrees with what can be paid.
 */
#include "game/facilities/buildings/facility_price.h"

#include "engine/ui/widgets.h"
#include "framework/data/language/tr.h"
#include "framework/ui/panels/abstract_page.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/facility_level_info.h"

namespace Moxhaven::Game {

bool FacilityPrice::IsAffordable(const FacilityLevelInfo* step) {
    // The last argument is false for a silent check; Pay passes true, so that the player is told
    // what is lacking.
    return step && CommonUIMethod::CheackIsBuild(step, step->GetUpgradeResCosts(), false);
}

bool FacilityPrice::Pay(const FacilityLevelInfo* step) {
    if (!step || !CommonUIMethod::CheackIsBuild(step, step->GetUpgradeResCosts(), true)) return false;
    // Coins go first because this call can still refuse. Materials are removed only after it
    // succeeds, so a refusal leaves both untouched.
    if (!Player().ReduceCoinNum(step->upgradeCoinCost)) return false;
    MainGameMgr::S().inventoryMgr()->ReduceItems(step->GetUpgradeResCosts());
    return true;
}

void FacilityPrice::ShowUpgrade(const FacilityLevelInfo& step, AbstractPage& panel) {
    Show(step, panel, "升级需要讲武堂达到");
}

void FacilityPrice::ShowBuild(const FacilityLevelInfo& step, AbstractPage& panel) {
    Show(step, panel, "Common_BuildInfoDesc");
}

void FacilityPrice::ShowCoins(const FacilityLevelInfo& step, AbstractPage& panel) {
    m_Res1Img->SetSprite(panel.FindSprite("Coin"));
    m_Res1Value->SetText(CommonUIMethod::GetCurCoin(step) + "/" + CommonUIMethod::GetTenThousand(step.upgradeCoinCost));
    CommonUIMethod::CheckCoinFontColor(step, *m_Res1Value);
    for (const Ref<Text>& value : {m_Res1Value, m_Res2Value, m_Res3Value}) {
        // The parent nodes are switched, both on and off, because an earlier Show may have left
        // the second and third entries visible.
        value->node().parent()->SetActive(value == m_Res1Value);
    }
    m_UpgradeCondition->SetActive(false);
    // Only coins are compared here; materials and the lobby's level play no part.
    ShowReady(Player().GetCoinNum() >= step.upgradeCoinCost);
}

void FacilityPrice::Show(const FacilityLevelInfo& step, AbstractPage& panel, std::string_view conditionKey) {
    CommonUIMethod::RefreshUpgradeResInfo(step.GetUpgradeResCosts(), m_Res1Value, m_Res1Img, m_Res2Value, m_Res2Img,
                                          m_Res3Value, m_Res3Img, &step, &panel);
    const std::string grade = CommonUIMethod::GetGrade(step.GetNeedLobbyLevel());
    m_UpgradeCondition->SetText(Tr(conditionKey) + CommonUIMethod::GetStrForColor("#8C343C", grade));
    // A step that needs lobby level 0 has no condition, so its line is hidden although the text
    // was set.
    m_UpgradeCondition->SetActive(step.GetNeedLobbyLevel() > 0);
    ShowReady(IsAffordable(&step));
}

void FacilityPrice::ShowReady(bool affordable) {
    m_RedPoint->SetActive(affordable);
    m_PayBtn->SetReady(affordable);
}

} // namespace Moxhaven::Game
