/*
 * Shows one living room with its picture, capacity and price, and builds or upgrades it on a tap.
 * The room's state is not stored: state and NextStep work it out from FacilityMgr at each call, so
 * the display and the payment follow the same rule. A tap pays, changes the room, sends the
 * refresh events and closes the panel.
 */
#include "game/facilities/living_rooms/livable_room_item.h"

#include "framework/data/language/tr.h"
#include "framework/runtime/core/log.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/buildings/facility_kinds.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/define.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/quarters_tables.h"

namespace Moxhaven::Game {

using CommonUIMethod::GetPeople;
using CommonUIMethod::GetStrForColor;

void LivableRoomItem::OnInit(const Arg& item, Action, const Args& args) {
    m_ParentPanel = item.As<Ref<AbstractPage>>();
    m_CurFacilityType = args.Get<FacilityType>(0);
    // The event names no room, so an item also redraws after another room's change, when its own
    // price may have become too high.
    m_ParentPanel->RegisterEvent(EventID::OnUpgradeRefreshEvent, {this, &LivableRoomItem::RefreshPanelInfo});
    m_UpgradeBtn->onClick.Add({this, &LivableRoomItem::OnClick});
    m_LivableRoomName->SetText(Tr(Require(FacilityMgr::GetFacilityConfigInfo(m_CurFacilityType)).name));
    RefreshPanelInfo();
}

LivableRoomState LivableRoomItem::state() const {
    if (!FacilityMgr::IsFacilityUnlocked(m_CurFacilityType)) return LivableRoomState::ReadyBuilt;
    return NextStep() ? LivableRoomState::Upgrade : LivableRoomState::FullLevel;
}

const FacilityLevelInfo* LivableRoomItem::NextStep() const {
    // This asks FacilityMgr directly because state calls NextStep; calling state here would
    // recurse without end.
    const bool isBuilt = FacilityMgr::IsFacilityUnlocked(m_CurFacilityType);
    // An unbuilt room's next step is the row of its current level, while a built one looks one
    // level up. A built room at level 3 needs row 4, and if 3 is the highest level the result is
    // null.
    const int level = FacilityMgr::GetFacilityCurLevel(m_CurFacilityType) + (isBuilt ? 1 : 0);
    if (level > FacilityMgr::GetFacilityMaxLevel(m_CurFacilityType)) return nullptr;
    // Without its row, the room is shown as if at its highest level.
    const FacilityLevelInfo* step = FacilityMgr::GetFacilityLevelInfo(m_CurFacilityType, level);
    if (!step) Log::e("LivableRoomLevelInfo is null, room: {0} level: {1}", m_CurFacilityType, level);
    return step;
}

void LivableRoomItem::RefreshPanelInfo() {
    const int level = FacilityMgr::GetFacilityCurLevel(m_CurFacilityType);
    const FacilityLevelInfo* step = NextStep();
    // Only an unbuilt room can show the lock picture; a built one keeps its own even when the
    // upgrade is too dear.
    const bool isOutOfReach = state() == LivableRoomState::ReadyBuilt && !FacilityPrice::IsAffordable(step);
    m_LivableRoomImg->SetSprite(m_ParentPanel->FindSprite(FacilityPictureName(m_CurFacilityType, level)));
    m_LivableRoomImg->SetActive(!isOutOfReach);
    m_LivableRoomImgLock->SetActive(isOutOfReach);
    m_LivableRoomLevel->SetText(step ? CommonUIMethod::GetGrade(level) : Tr(Define::COMMON_FULLLEVEL));
    ShowCapacity();

    m_FullScale->SetActive(!step);
    m_Price->SetActive(step != nullptr);
    if (step) ShowPrice(*step);
}

void LivableRoomItem::ShowCapacity() {
    const bool isBuilt = state() != LivableRoomState::ReadyBuilt;
    // The row of the current level is needed for an unbuilt room too, since the next capacity is
    // filled in for every state.
    const LivableRoomLevelInfo& now = Require(TDFacilityLivableRoomTable::GetLevelInfo(
        static_cast<int>(m_CurFacilityType), FacilityMgr::GetFacilityCurLevel(m_CurFacilityType)));
    m_CurPeopleCount->SetText(Tr(isBuilt ? Define::FACILITY_LIVABLEROOM_CURRENTLYHABITABLE : Define::COMMON_NOTBUILD));
    m_CurPeopleValue->SetText(isBuilt ? GetStrForColor("#365387", GetPeople(now.GetCurCapacity())) : "");
    m_UpperMiddle->SetActive(state() == LivableRoomState::Upgrade);
    m_NextPeopleValue->SetText(GetStrForColor("#AD7834", GetPeople(now.GetNextCapacity())));
}

void LivableRoomItem::ShowPrice(const FacilityLevelInfo& step) {
    const bool isBuild = state() == LivableRoomState::ReadyBuilt;
    // A built room's button stays live when the upgrade is too dear, and the payment in OnClick
    // then decides. An unbuilt room's button is disabled instead.
    const bool isLive = !isBuild || FacilityPrice::IsAffordable(&step);
    isBuild ? m_Price->ShowBuild(step, *m_ParentPanel) : m_Price->ShowUpgrade(step, *m_ParentPanel);
    m_UpgradeBtnValue->SetText(Tr(isBuild ? Define::COMMON_BUILD : Define::COMMON_UPGRADE));
    m_UpgradeBtn->SetInteractable(isLive);
    // The disabled look is tested first, because a disabled button always belongs to an unbuilt
    // room and would otherwise get the build look.
    const char* look = !isLive   ? "LivableRoomPanel_BgBtn3"
                       : isBuild ? "LivableRoomPanel_BgBtn1"
                                 : "LivableRoomPanel_BgBtn2";
    m_UpgradeBtnImg->SetSprite(m_ParentPanel->FindSprite(look));
}

void LivableRoomItem::OnClick() {
    AudioManager::S().PlayButtonSound();
    // The step is read and paid for before the room changes, since afterwards NextStep would give
    // the following level. If payment fails, the room stays as it is and the panel stays open.
    if (!FacilityPrice::Pay(NextStep())) return;
    // Building sets the facility's state directly, while an upgrade is handed over as an event.
    if (state() == LivableRoomState::ReadyBuilt) {
        MainGameMgr::S().facilityMgr()->SetFacilityState(m_CurFacilityType, FacilityState::Unlocked);
    } else {
        EventSystem::S().Send(EventID::OnStartUpgradeFacility, m_CurFacilityType, 1, 1);
    }
    // Sent after the change, because the items redraw from FacilityMgr and would otherwise show
    // the old level.
    EventSystem::S().Send(EventID::OnUpgradeRefreshEvent);
    EventSystem::S().Send(EventID::OnRefreshMainMenuPanel);
    UIMgr::S().ClosePanelAsUIID(UIID::LivableRoomPanel);
}

} // namespace Moxhaven::Game
