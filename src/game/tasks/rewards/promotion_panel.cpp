/*
 * Fills the popup for one promotion and passes the turn on when it is done. Opening takes the
 * promotion from the arguments, finds its disciple, and lets the event id choose between the
 * breakthrough and the new stage. Once the popup has been hidden, it closes itself and resets the
 * flag in PanelPool; closing is reported to the pool as well.
 */
#include "game/tasks/rewards/promotion_panel.h"

#include "framework/data/audio/audio_mgr.h"
#include "framework/data/language/tr.h"
#include "game/disciples/character_mgr.h"
#include "game/model/define.h"
#include "game/shell/assets/panel_pool.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/kungfu_tables.h"

namespace Moxhaven::Game {

namespace {

// A number that has no word becomes an empty string, so the level line still appears, but without
// its number.
std::string NumberWord(int number) {
    return CommonUIMethod::GetTextNumber(number).value_or("");
}

} // namespace

void PromotionPanel::OnUIInit() {
    Super::OnUIInit();
    m_ExitBtn->onClick.Add({this, &PromotionPanel::OnCloseClick});
}

void PromotionPanel::OnPanelOpen(const Args& args) {
    const auto promotion = args.Get<std::shared_ptr<PromotionBase>>(0);
    const CharacterItemPtr disciple = MainGameMgr::S().characterMgr()->GetCharacterItem(promotion->GetCharacterItem());
    // With no disciple there is nothing to celebrate. Leaving through ShowNext rather than by a
    // bare return closes the popup and informs the pool.
    if (!disciple) return ShowNext();

    m_CharacterName->SetText(disciple->ShownName());
    m_CharacterImage->SetSprite(FindSprite(disciple->GetHeadIconName()));
    m_CharacterImage->SetNativeSize();
    // The id and the class must agree: ToSubType gives null if a promotion carries this id but is
    // not a WugongBreakthrough. For an id that matches neither branch, only the name and the
    // portrait are set.
    if (promotion->GetEventID() == EventID::OnKongfuLibraryUpgrade) {
        ShowBreakthrough(Require(promotion->ToSubType<WugongBreakthrough>()));
    } else if (promotion->GetEventID() == EventID::OnCharacterUpgrade) {
        ShowNewStage(Require(promotion->ToSubType<DiscipleRiseStage>()));
    }
}

void PromotionPanel::ShowBreakthrough(const WugongBreakthrough& breakthrough) {
    const CharacterKongfuDBData& kungfu = breakthrough.GetWugongBreakthrough();
    const KungfuConfigInfo* info = TDKongfuConfigTable::GetKungfuConfigInfo(kungfu.kongfuType);
    m_PromotionTitleImg->SetSprite(FindSprite("promotionpanel_title1"));
    // ShowNewStage hides this label, so it has to be switched on again in case the same panel
    // showed a new stage before.
    m_KongfuName->SetActive(true);
    // A kungfu without a table row leaves the name blank but still shows its level.
    m_KongfuName->SetText(info ? Tr(info->Name) : std::string());
    m_Level->SetText(Tr("{0}层", NumberWord(kungfu.level)));
}

void PromotionPanel::ShowNewStage(const DiscipleRiseStage& rise) {
    AudioMgr::S().PlaySound(Define::CLEVELUP);
    m_PromotionTitleImg->SetSprite(FindSprite("promotionpanel_title2"));
    m_KongfuName->SetActive(false);
    m_Level->SetText(Tr("{0}段", NumberWord(rise.GetStage())));
}

void PromotionPanel::OnPanelHideComplete() {
    // ShowNext closes the panel, so it is called only while the panel still counts as open.
    if (hasOpen()) ShowNext();
}

void PromotionPanel::OnClose() {
    Super::OnClose();
    PanelPool::S().OnPanelClosed();
}

void PromotionPanel::ShowNext() {
    CloseSelfPanel();
    PanelPool::S().SetCurShowPanelIsOver(false);
}

} // namespace Moxhaven::Game
