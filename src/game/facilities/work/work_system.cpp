/*
 * Runs work at the facilities, from offer to pay. A repeating timer offers a random unlocked
 * facility without running work; taking it up calls StartWork with that facility, which starts a
 * countdown for a random free disciple. The countdown's start marks the facility busy and sets the
 * disciple working, and its end saves an unpaid entry and announces it. GetReward pays, frees the
 * disciple and starts the facility's cool-down. The lobby's level sets the pay, the times and the
 * limit on places. Unpaid entries are kept in the saved countdown data, from which CheckData
 * restores them.
 */
#include "game/facilities/work/work_system.h"

#include "base/random.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/random_helper.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/timer.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

namespace {

constexpr std::string_view kWorkingPrefix = "FacilityWorking,";
constexpr char kCoolDown[] = "WorkFacilityCD";

CountdownData& Saved() {
    return GameDataMgr::S().GetCountdownData();
}

auto FindOwed(FacilityType type) {
    // Gives end() when nothing is owed, so test with IsOwed before dereferencing it.
    return std::ranges::find(Saved().workCharacters, type, &WorkCharacter::GetFacilityType);
}

bool IsOwed(FacilityType type) {
    return FindOwed(type) != Saved().workCharacters.end();
}

void ForgetOwed(FacilityType type) {
    if (IsOwed(type)) Saved().workCharacters.erase(FindOwed(type));
    Saved().SetDataDirty();
}

Ref<CharacterController> ControllerOf(int id) {
    return MainGameMgr::S().characterMgr()->GetCharacterController(id);
}

/// Where the work of a countdown is done; nothing for any other countdown.
std::optional<FacilityType> WorkPlaceOf(const Countdowner& cd) {
    if (!cd.stringID.starts_with(kWorkingPrefix)) return std::nullopt;
    // Undoes GetStringId: "FacilityWorking,Lobby" loses its prefix and gives Lobby, so the two
    // must change together.
    return TryParseEnum<FacilityType>(cd.stringID.substr(kWorkingPrefix.size()));
}

bool Lists(const std::vector<FacilityType>& types, FacilityType type) {
    return std::ranges::find(types, type) != types.end();
}

} // namespace

std::string WorkSystem::GetStringId(FacilityType facilityType) {
    return std::string(kWorkingPrefix) + EnumName(facilityType);
}

int WorkSystem::GetWorkPay() const {
    return FacilityMgr::GetLobbyCurLevelInfo().workPay;
}

void WorkSystem::Init() {
    // Until the system is unlocked, the unlock event is the one thing listened for.
    if (!Player().IsUnlockWorkSystem()) {
        EventSystem::S().Register(EventID::OnUnlockWorkSystem, {this, &WorkSystem::UnlockWorkSystem});
        return;
    }
    CheckData();
    BindingEvents();
    StartWork();
}

void WorkSystem::UnlockWorkSystem() {
    // Unregistered first, so that a second event cannot bind the callbacks twice.
    EventSystem::S().UnRegister(EventID::OnUnlockWorkSystem, {this, &WorkSystem::UnlockWorkSystem});
    Player().SetWorkSystem(true);
    CheckData();
    BindingEvents();
    AddCanWorkFacility(FacilityType::Lobby);
    // The lobby is offered at once instead of after the first timer interval.
    EventSystem::S().Send(EventID::OnAddCanWorkFacility, FacilityType::Lobby);
    UpdateCanWorkFacilitys();
    StartWork();
}

void WorkSystem::CheckData() {
    for (const auto& row : Clan().ownedFacilityData.GetUnlockFacilityList())
        AddUnlockFacility(static_cast<FacilityType>(row->id));
    // A copy: each is paid, and so removed, inside the event.
    for (const WorkCharacter& owed : std::vector(Saved().workCharacters)) {
        // An entry whose disciple no longer has a controller is dropped, which frees its facility
        // for work.
        if (const Ref<CharacterController> worker = ControllerOf(owed.CharacterID)) {
            worker->SetState(CharacterStateID::Working, owed.GetFacilityType());
            EventSystem::S().Send(EventID::OnAddWorkingRewardFacility, owed.GetFacilityType(), worker);
        } else {
            ForgetOwed(owed.GetFacilityType());
        }
    }
}

void WorkSystem::BindingEvents() {
    EventSystem& events = EventSystem::S();
    events.Register(EventID::OnStartUnlockFacility, {this, &WorkSystem::OnStartUnlockFacilityCallBack});
    events.Register(EventID::OnStartUpgradeFacility, {this, &WorkSystem::OnStartUpgradeFacilityCallBack});
    events.Register(EventID::OnCountdownerStart, {this, &WorkSystem::OnCountDownStartCallBack});
    events.Register(EventID::OnCountdownerEnd, {this, &WorkSystem::OnCountDownEndCallBack});
}

void WorkSystem::StartWork() {
    // Restarting replaces the old timer, so one runs at a time and takes the interval of the
    // present lobby level.
    Timer::Cancel(m_WorkTimerID);
    m_WorkTimerID = Timer::S().Post2Really({this, &WorkSystem::OfferWork},
                                           static_cast<float>(FacilityMgr::GetLobbyCurLevelInfo().workInterval), -1);
}

void WorkSystem::OfferWork() const {
    std::vector<FacilityType> vacant = m_UnlockFacilitys;
    std::erase_if(vacant, [&](FacilityType type) { return m_CurrentWorkItem.contains(type); });
    if (vacant.empty()) return;
    try { // The timer drops an item that throws, which would be the end of all offers.
        EventSystem::S().Send(EventID::OnAddCanWorkFacility, Random::Pick(vacant));
    } catch (const std::exception& failure) {
        Log::e("error:{0}", failure.what());
    }
}

bool WorkSystem::StartWork(FacilityType type) {
    const CharacterItemPtr worker = RandomCharacterWorkFor();
    if (!worker) return false;
    // The facility is marked busy by OnCountDownStartCallBack, not here, so BindingEvents has to
    // have run.
    CountdownSystem::S().StartCountdownerWithSec(GetStringId(type), worker->id,
                                                 static_cast<float>(FacilityMgr::GetLobbyCurLevelInfo().workTime));
    return true;
}

CharacterItemPtr WorkSystem::RandomCharacterWorkFor() const {
    std::vector<CharacterItemPtr> free = MainGameMgr::S().characterMgr()->GetAllCharacterList();
    std::erase_if(free, [](const CharacterItemPtr& disciple) { return !disciple->IsFreeState(); });
    return free.empty() ? nullptr : free[RandomHelper::Range(0, static_cast<int>(free.size()))];
}

void WorkSystem::OnCountDownStartCallBack(int, const Args& param) {
    const auto cd = param.Get<CountdownerPtr>(0);
    // The two kinds use ID differently: a cool-down holds the facility there, while work holds the
    // disciple there and the facility in the name.
    if (cd->stringID == kCoolDown) {
        m_CDFacilitys.push_back(static_cast<FacilityType>(cd->ID));
    } else if (const std::optional<FacilityType> place = WorkPlaceOf(*cd)) {
        m_CurrentWorkItem[*place] = cd->ID;
        if (const Ref<CharacterController> worker = ControllerOf(cd->ID))
            worker->SetState(CharacterStateID::Working, *place);
    }
}

void WorkSystem::OnCountDownEndCallBack(int, const Args& param) {
    const auto cd = param.Get<CountdownerPtr>(0);
    if (cd->stringID == kCoolDown) {
        const auto type = static_cast<FacilityType>(cd->ID);
        // A cool-down whose start was not noted here ends without effect.
        if (std::erase(m_CDFacilitys, type) > 0) AfterFacilityCD(type);
    } else if (const std::optional<FacilityType> place = WorkPlaceOf(*cd)) {
        AddRewardFacility(*place, cd->ID);
    }
}

void WorkSystem::AddRewardFacility(FacilityType type, int characterid) {
    // Cleared before the checks, so the facility does not stay busy when the disciple is gone.
    m_CurrentWorkItem.erase(type);
    const Ref<CharacterController> worker = ControllerOf(characterid);
    // One unpaid entry for a facility is the limit, as FindOwed returns just the first.
    if (!worker || IsOwed(type)) return;
    Saved().workCharacters.push_back({.CharacterID = characterid, .FaciityTypeID = static_cast<int>(type)});
    Saved().SetDataDirty();
    EventSystem::S().Send(EventID::OnAddWorkingRewardFacility, type, worker);
}

void WorkSystem::GetReward(FacilityType type) {
    Player().AddCoinNum(GetWorkPay());
    // Looked up before ForgetOwed, which erases the entry that holds the id.
    const Ref<CharacterController> worker = IsOwed(type) ? ControllerOf(FindOwed(type)->CharacterID) : nullptr;
    ForgetOwed(type);
    if (worker) worker->SetState(CharacterStateID::Wander, FacilityType::None);
    // Runs after ForgetOwed, so the place of the paid entry counts as room again.
    UpdateCanWorkFacilitys();
    CountdownSystem::S().StartCountdownerWithMin(kCoolDown, static_cast<int>(type),
                                                 static_cast<float>(FacilityMgr::GetLobbyCurLevelInfo().workInterval));
}

bool WorkSystem::CanWork(FacilityType type) const {
    return !m_CurrentWorkItem.contains(type) && !Lists(m_CDFacilitys, type) && !IsOwed(type);
}

int WorkSystem::CurrentWorkFacility() const {
    // Counts the places set against workMaxAmount: 1 unpaid, 2 open and 1 running make 4.
    return static_cast<int>(Saved().workCharacters.size() + m_CanWorkFacilitys.size() + m_CurrentWorkItem.size());
}

bool WorkSystem::AddUnlockFacility(FacilityType type) {
    // Decided by the order of the enum: None, PatrolRoom and whatever follows PatrolRoom are left
    // out.
    const bool hasWork = type > FacilityType::None && type < FacilityType::PatrolRoom;
    if (!hasWork || Lists(m_UnlockFacilitys, type)) return false;
    m_UnlockFacilitys.push_back(type);
    return true;
}

void WorkSystem::AddCanWorkFacility(FacilityType type) {
    if (Lists(m_CanWorkFacilitys, type)) return;
    m_CanWorkFacilitys.push_back(type);
    EventSystem::S().Send(EventID::OnRawMaterialChangeEvent);
}

void WorkSystem::AfterFacilityCD(FacilityType type) {
    // With a limit of 4 and 4 places taken, the facility is passed over and has to wait for
    // UpdateCanWorkFacilitys.
    if (CurrentWorkFacility() < FacilityMgr::GetLobbyCurLevelInfo().workMaxAmount) AddCanWorkFacility(type);
}

void WorkSystem::UpdateCanWorkFacilitys() {
    std::vector<FacilityType> candidates = m_UnlockFacilitys;
    std::erase_if(candidates, [&](FacilityType type) { return !CanWork(type) || Lists(m_CanWorkFacilitys, type); });
    // With a limit of 5 and 3 places taken, room is 2, so up to two random candidates are added;
    // with the limit reached or passed, none are.
    for (int room = FacilityMgr::GetLobbyCurLevelInfo().workMaxAmount - CurrentWorkFacility();
         room > 0 && !candidates.empty(); --room) {
        const auto picked = candidates.begin() + RandomHelper::Range(0, static_cast<int>(candidates.size()));
        AddCanWorkFacility(*picked);
        candidates.erase(picked);
    }
}

void WorkSystem::OnStartUnlockFacilityCallBack(int, const Args& param) {
    const auto type = param.Get<FacilityType>(0);
    // A newly unlocked facility is treated like one whose cool-down has just ended; one that is
    // already listed or has no work is ignored.
    if (AddUnlockFacility(type)) AfterFacilityCD(type);
}

void WorkSystem::OnStartUpgradeFacilityCallBack(int, const Args& param) {
    // The timer's interval comes from the lobby's level, so upgrades of other facilities leave it
    // alone.
    if (param.Get<FacilityType>(0) == FacilityType::Lobby) StartWork();
}

} // namespace Moxhaven::Game
