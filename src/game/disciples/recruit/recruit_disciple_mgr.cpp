/*
 * Runs recruitment from the choice of payment to the new disciple standing in the sect. ChooseWay
 * settles how the next recruit is paid for, GetRecruitForRecruitType draws a candidate from the
 * medal's bag, and RecruitDisciple pays, empties its place and adds it. The bags hold the working
 * counts and call RefreshRecruitData on most changes, which copies both of them into the player's
 * saved data.
 */
#include "game/disciples/recruit/recruit_disciple_mgr.h"

#include "framework/runtime/events/event_system.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/quarters_tables.h"

namespace Moxhaven::Game {
namespace {

// The bags are built in this order and Bag finds them by the enum's number, so the two must agree.
constexpr std::array kMedals{RecruitType::GoldMedal, RecruitType::SilverMedal};

} // namespace

// Building a bag also makes its candidates, which asks the character manager about names, so that
// manager must already be there.
void RecruitDiscipleMgr::OnInit() {
    EventSystem::S().Register(EventID::OnRecruitmentOrderIncrease, {this, &RecruitDiscipleMgr::HandleAddListenerEvent});
    for (const RecruitType type : kMedals)
        m_RecruitModel.emplace_back(type, Player().GetRecruitData(),
                                    Action{this, &RecruitDiscipleMgr::RefreshRecruitData});
}

RawMaterial RecruitDiscipleMgr::TokenOf(RecruitType type) {
    return type == RecruitType::GoldMedal ? RawMaterial::GoldenToken : RawMaterial::SilverToken;
}

int RecruitDiscipleMgr::TokensHeld(RecruitType type) {
    return MainGameMgr::S().inventoryMgr()->GetCurrentCountByItemType(TokenOf(type));
}

int RecruitDiscipleMgr::CurrentPeriod(RecruitType type) {
    // The division drops the remainder: 50 hours after the start, silver is in period 2 and gold
    // in period 1.
    return CommonUIMethod::GetDeltaTime(Player().GetLobbyBuildTime()) / (type == RecruitType::GoldMedal ? 48 : 24);
}

int RecruitDiscipleMgr::Beds() {
    int places = 0;
    // Counts through the enum's numbers, so the living rooms must stay next to each other there,
    // from East1 to West4. A room in any state but unlocked adds no beds.
    for (int id = static_cast<int>(FacilityType::LivableRoomEast1);
         id <= static_cast<int>(FacilityType::LivableRoomWest4); ++id) {
        const auto room = static_cast<FacilityType>(id);
        if (MainGameMgr::S().facilityMgr()->GetFacilityState(room) == FacilityState::Unlocked)
            places += TDFacilityLivableRoomTable::GetCapability(id, FacilityMgr::GetFacilityCurLevel(room));
    }
    return places;
}

bool RecruitDiscipleMgr::HasRoom() {
    return MainGameMgr::S().characterMgr()->GetCharacterCount() < Beds();
}

bool RecruitDiscipleMgr::IsFree(RecruitType type) {
    return Player().GetRecruitTimeType(type, RecruitTimeType::Free) >= 1;
}

bool RecruitDiscipleMgr::IsNewPeriod(RecruitType type, int period) {
    return Player().GetRecruitTimeType(type, RecruitTimeType::Advertisement) < period;
}

ClickType RecruitDiscipleMgr::ChooseWay(RecruitType type, int period) {
    if (IsFree(type)) return ClickType::Free;
    if (TokensHeld(type) >= 1) return ClickType::RecruitmentOrder;
    // Remembered for Pay, because the player may take the recruit after the next period has begun.
    // A free recruit or a token returns earlier and leaves the advertisement's period untouched.
    m_OfferedPeriod[type] = period;
    if (IsNewPeriod(type, period)) {
        // The period is marked as it restores, so that a clock set back and forward again restores nothing more.
        ResetAdvertisementCount(type);
        Player().SetRecruitTimeType(type, RecruitTimeType::Advertisement, period);
    }
    return GetAdvertisementCount(type) >= 1 ? ClickType::LookAdvertisement : ClickType::RecruitmentOrder;
}

// Asks the same questions as ChooseWay but restores and marks nothing, so it can be called at any
// time. A new period counts as payable because ChooseWay would restore its advertisement.
bool RecruitDiscipleMgr::CanRecruit(RecruitType type) const {
    return IsFree(type) || TokensHeld(type) >= 1 || GetAdvertisementCount(type) >= 1 ||
           IsNewPeriod(type, CurrentPeriod(type));
}

void RecruitDiscipleMgr::RecruitDisciple(const CharacterItemPtr& recruit, ClickType way, RecruitType type) {
    Pay(way, type);
    // The bag looks for this very object, not an equal one, so `recruit` must be the pointer that
    // was drawn. A medal's first recruit is not in the bag, and then no candidate is removed.
    RemoveCharacterList(type, recruit);
    CharacterMgr& sect = *MainGameMgr::S().characterMgr();
    sect.AddCharacter(*recruit);
    sect.SpawnCharacterController(*recruit);
    EventSystem::S().Send(EventID::OnRefreshPanelInfo, type, way);
}

void RecruitDiscipleMgr::Pay(ClickType way, RecruitType type) {
    if (way == ClickType::Free) {
        Player().SetRecruitTimeType(type, RecruitTimeType::Free, 0);
    } else if (way == ClickType::LookAdvertisement) {
        // Takes one away; it does not set the count to 1.
        SetAdvertisementCount(type, 1);
        // Offered while the clock was set back, it still spends the latest period that restored it.
        const int marked = Player().GetRecruitTimeType(type, RecruitTimeType::Advertisement);
        Player().SetRecruitTimeType(type, RecruitTimeType::Advertisement, std::max(marked, m_OfferedPeriod[type]));
    } else if (way == ClickType::RecruitmentOrder) {
        MainGameMgr::S().inventoryMgr()->RemoveItem(PropItem(TokenOf(type)), 1);
        // The bag's own count goes down by one together with the token in the inventory.
        SetCurRecruitCount(type);
    }
}

void RecruitDiscipleMgr::AnnounceFirstRecruit(RecruitType type) {
    const bool isGold = type == RecruitType::GoldMedal;
    // The exchange sets the flag and returns its old value, so only the first call gets past this
    // line.
    if (std::exchange(isGold ? Player().firstGoldRecruit : Player().firstSilverRecruit, true)) return;
    Player().SetDataDirty();
    EventSystem::S().Send(isGold ? EventID::OnGuideSecondGetCharacter : EventID::OnGuideFirstGetCharacter);
}

void RecruitDiscipleMgr::SetRecruitCount(RecruitType type, int delta) {
    Bag(type).IncreaseCurRecruitCount(delta);
    // The bag's increase does not call its change callback, so the saved count is raised here as
    // well.
    Player().IncreaseCurRecruitCount(type, delta);
}

void RecruitDiscipleMgr::RefreshRecruitData() const {
    for (const RecruitModel& bag : m_RecruitModel) bag.WriteTo(Player().GetRecruitData());
}

void RecruitDiscipleMgr::HandleAddListenerEvent(int /*key*/, const Args& args) {
    for (const RecruitType type : kMedals) {
        // The event carries the material and the amount; a material that is neither token changes
        // no bag.
        if (args.Get<RawMaterial>(0) == TokenOf(type)) SetRecruitCount(type, args.Get<int>(1));
    }
}

} // namespace Moxhaven::Game
