/*
 * Shows the sect's counters, name and visitors from the live game data, and turns taps into opened
 * panels or a message that says why nothing opens. The buttons are wired in OnUIInit; OnOpen
 * registers for events and fills every part once, and from then on the events call the same
 * refresh methods. The counts are not stored here, so each refresh reads them again. The food
 * limit follows the kitchen's level and settles the food counter, the look of the food button and
 * what a tap on it does.
 */
#include "game/shell/panels/main_menu_panel.h"

#include "base/format.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/recruit/recruit_disciple_mgr.h"
#include "game/disciples/visitors/visitor_system.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/gift_tables.h"
#include "game/tables/system_config_table.h"
#include "game/tables/workshop_tables.h"

namespace Moxhaven::Game {
namespace {

int LevelOf(FacilityType type) {
    return FacilityMgr::GetFacilityCurLevel(type);
}

bool IsBuilt(FacilityType type) {
    return MainGameMgr::S().facilityMgr()->GetFacilityState(type) == FacilityState::Unlocked;
}

/// The row of the visitor at that place, or null when nobody is there.
const TDVisitorConfig* VisitorAt(int index) {
    const auto& visitors = VisitorSystem::S().CurrentVisitor;
    // With one visitor present, index 0 gives a row and index 1 gives null. The signed size keeps
    // the comparison with an int free of conversion.
    return index < std::ssize(visitors) ? TDVisitorConfigTable::GetData(visitors[index]->VisitorCfgID) : nullptr;
}

void OnClick(Button& button, Action action) {
    button.onClick.Add([action = std::move(action)] {
        // The sound comes before the action, so a tap that only brings up a message is heard as
        // well.
        AudioManager::S().PlayButtonSound();
        action();
    });
}

Action Opener(UIID panel) {
    return [panel] { UIMgr::S().OpenPanel(panel); };
}

bool IsLarderFull() {
    // Without a kitchen the limit is 0, so even an empty larder counts as full and OfferFood shows
    // the message instead of the panel.
    return Player().GetFoodNum() >= MainMenuPanel::GetFoodUpperLimit();
}

void OfferFood() {
    if (IsLarderFull()) return FloatMessage::S().ShowMsg(Tr("当前食物已经满了哦。"));
    UIMgr::S().OpenPanel(UIID::SupplementFoodPanel);
}

int LobbyLevelForChallenges() {
    return TDSystemConfigTable::GetLobbyLevelRequired(GameFunctionSystem::SysChallenge);
}

bool AreChallengesOpen() {
    return LevelOf(FacilityType::Lobby) >= LobbyLevelForChallenges();
}

void OpenChallenges() {
    // The level is checked again at the tap, because the button keeps its handler while it is
    // shown as not ready.
    if (!AreChallengesOpen()) return FloatMessage::S().ShowMsg(Tr("讲武堂{0}级后可解锁", LobbyLevelForChallenges()));
    UIMgr::S().OpenPanel(UIID::ChallengePanel);
}

void MeetVisitor(int index) {
    // The list is read at the tap, so nothing opens for a visitor who has left since the buttons
    // were last refreshed.
    if (VisitorAt(index)) UIMgr::S().OpenPanel(UIID::VisitorPanel, Args{index});
}

} // namespace

std::vector<Rect> MainMenuPanel::CoveredRects() const {
    std::vector<Rect> rects;
    for (const Ref<Node>& part : m_CoveringParts) {
        // A missing part is passed over like a hidden one, so the result holds only what is on the
        // screen at the time of the call.
        if (!part || !part->activeInHierarchy()) continue;
        const Rect rect = UiRect::Of(*part).screenRect();
        if (!rect.IsEmpty()) rects.push_back(rect);
    }
    return rects;
}

void MainMenuPanel::OnUIInit() {
    Super::OnUIInit();
    // These must match the names of the nodes in the view. A part that is not found adds no
    // rectangle in CoveredRects, and the talk bubbles of the world panel would no longer keep
    // clear of it.
    for (const char* part : {"NamePlate", "Counters", "Side", "Visitors", "Buttons"})
        m_CoveringParts.push_back(node().FindByName(part));
    // This one is wired directly instead of through OnClick, so no button sound is played here,
    // and its panel opens in the top band.
    m_SettingBtn->onClick.Add([] { UIMgr::S().OpenTopPanel(UIID::UserAccountPanel); });
    OnClick(*m_CreateBaoziBtn, &OfferFood);
    OnClick(*m_BulletinBoardBtn, Opener(UIID::BulletinBoardPanel));
    OnClick(*m_WareHouseBtn, Opener(UIID::WarehousePanel));
    OnClick(*m_DiscipleBtn, Opener(UIID::DisciplePanel));
    OnClick(*m_SignInBtn, Opener(UIID::SignInPanel));
    OnClick(*m_ChallengeBtn, &OpenChallenges);
    OnClick(*m_VoldemortTowerBtn, [] { FloatMessage::S().ShowMsg(Tr("暂未开放，敬请期待")); });
    m_VoldemortTowerBtn->SetReady(false); // a tap still says that it is not open yet
    OnClick(*m_CreateCoinBtn, nullptr);
    OnClick(*m_VisitorBtn1, [] { MeetVisitor(0); });
    OnClick(*m_VisitorBtn2, [] { MeetVisitor(1); });
}

void MainMenuPanel::OnOpen() {
    Super::OnOpen();
    RegisterEvents();
    RefreshPanelInfo();
    ChangeClanName();
    CheckVisitorBtn();
    m_BaoziCountDownObj->SetActive(false); // Until the kitchen's next tick, which comes only while there is room.
}

void MainMenuPanel::RegisterEvents() {
    RegisterEvent(EventID::OnRefreshMainMenuPanel, {this, &MainMenuPanel::RefreshPanelInfo});
    RegisterEvent(EventID::OnCloseParentPanel, {this, &MainMenuPanel::CloseSelfPanel});
    RegisterEvent(EventID::OnCheckVisitorBtn, {this, &MainMenuPanel::CheckVisitorBtn});
    RegisterEvent(EventID::OnClanNameChange, {this, &MainMenuPanel::ChangeClanName});
    RegisterEvent(EventID::OnFoodRefreshEvent, {this, &MainMenuPanel::ShowFoodCountDown});
    RegisterEvent(EventID::OnEndUpgradeFacility,
                  {this, &MainMenuPanel::RefreshPanelInfo}); // the lobby opens challenges
    // Large counts are cut in the unit of the language.
    RegisterEvent(EngineEventID::OnLanguageTableSwitchFinish, {this, &MainMenuPanel::RefreshPanelInfo});
}

void MainMenuPanel::RefreshPanelInfo() {
    m_CoinValue->SetText(CommonUIMethod::GetTenThousand(Player().GetCoinNum()));
    m_BaoziValue->SetText(Format("{0}/{1}", Player().GetFoodNum(), GetFoodUpperLimit()));
    m_CreateBaoziBtn->SetReady(!IsLarderFull());   // a tap still says that the larder is full
    m_ChallengeBtn->SetReady(AreChallengesOpen()); // and which level of the lobby opens them
    // The number is of characters over beds, not of stored goods.
    m_WareHouseNumber->SetText(GetWareHouseAllPeopleNumber());
}

void MainMenuPanel::ChangeClanName() {
    const std::string& name = Clan().GetClanName();
    // The parent is switched, not just the text, so an unnamed sect leaves no empty plate behind.
    m_VillaName->node().parent()->SetActive(!name.empty());
    m_VillaName->SetText(name);
}

void MainMenuPanel::ShowFoodCountDown(int, const Args& args) {
    // Argument 0 is the text of the countdown and argument 1 tells whether the larder is full; the
    // text is read only while there is room.
    const bool isFull = args.Get<bool>(1);
    m_BaoziCountDownObj->SetActive(!isFull);
    if (!isFull) m_BaoziCountDown->SetText(args.Get<std::string>(0));
}

// The event's own count is half a second old, so the visitors are counted here.
void MainMenuPanel::CheckVisitorBtn() {
    const auto show = [this](const TDVisitorConfig* visitor, Button& button, Image& portrait) {
        // Switching the button's parent hides whatever else hangs on that node too. The portrait
        // is not touched while nobody is there and keeps its last sprite.
        button.node().parent()->SetActive(visitor != nullptr);
        if (visitor) portrait.SetSprite(FindSprite(visitor->roleRes, true));
    };
    show(VisitorAt(0), *m_VisitorBtn1, *m_VisitorImg1);
    show(VisitorAt(1), *m_VisitorBtn2, *m_VisitorImg2);
}

int MainMenuPanel::GetFoodUpperLimit() {
    // The level is looked up only for an unlocked kitchen; in every other state the limit is 0.
    return IsBuilt(FacilityType::Kitchen) ? TDFacilityKitchenTable::GetFoodMaxLimit(LevelOf(FacilityType::Kitchen)) : 0;
}

std::string MainMenuPanel::GetWareHouseAllPeopleNumber() {
    return Format("{0}/{1}", MainGameMgr::S().characterMgr()->GetCharacterCount(), RecruitDiscipleMgr::Beds());
}

int MainMenuPanel::GetCurBaoziNum() {
    // Asking for the number also changes it: with 30 food and a limit of 20, the player's food is
    // set to 20 and 20 is returned. Without a kitchen it drops to 0.
    return Player().foodNum = std::min(Player().foodNum, GetFoodUpperLimit());
}

} // namespace Moxhaven::Game
