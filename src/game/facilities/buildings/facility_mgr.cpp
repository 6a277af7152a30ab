/*
 * Runs the facilities of the scene: it owns one controller per view, applies paid builds and
 * upgrades, and opens new sites. A change goes into the saved clan data first, then to the
 * controller, and then RefreshFacilityUnlockState looks for facilities whose conditions are now
 * met. Touches take a separate path, in which a handler remembered at touch start is clicked at
 * touch up if the gesture was a short tap. The static queries read only the save and the tables,
 * so they need no controller.
 */
#include "game/facilities/buildings/facility_mgr.h"

#include "engine/input/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "game/facilities/buildings/facility_kinds.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/facilities/library/kongfu_library.h"
#include "game/model/define.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/input/input_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/quarters_tables.h"
#include "game/tables/workshop_tables.h"

#include <algorithm>

namespace Moxhaven::Game {
namespace {

/// A longer touch is a press or a drag.
constexpr double kTapSeconds = 0.3;

Ref<IClickedHandler> FacilityUnder(const Gesture& gesture) {
    // The mask limits the hit to the facility layer. The result is null when nothing is hit or the
    // collider's node has no click handler.
    const Ref<Collider> hit = Collider::AtScreenPoint(gesture.position, MaskOf(Layer::Facility));
    return hit ? hit->GetComponent<IClickedHandler>() : nullptr;
}

int LevelCap(FacilityType type) {
    // The board has a cap of its own, which also serves for the types that follow it in the enum;
    // GetFacilityMaxLevel gives -1 for the board.
    return type < FacilityType::BulletinBoard ? FacilityMgr::GetFacilityMaxLevel(type)
                                              : Define::FACILITY_MAX_BULLETInBOARD;
}

/// A saved level beyond the tables is read as their last one everywhere, so it is stored as that, and so is one below
/// the first.
void BoundSavedLevels() {
    for (const auto& row : Clan().GetAllFacility()) {
        const auto type = static_cast<FacilityType>(row->id);
        const int cap = LevelCap(type);
        // With a cap of 5, a saved 9 becomes 5 and a saved 0 becomes 1. The inner max keeps the
        // upper bound from falling below the lower one, for which std::clamp is undefined; rows
        // with a cap below 1 are then skipped unchanged.
        const int bounded = std::clamp(row->level, 1, std::max(cap, 1));
        if (cap < 1 || bounded == row->level) continue;
        Log::e("The saved level {0} of {1} is beyond its tables; it is {2}", row->level, type, bounded);
        row->level = bounded;
        Clan().SetDataDirty();
    }
}

} // namespace

void FacilityMgr::OnInit() {
    EventSystem::S().Register(EventID::OnStartUnlockFacility, {this, &FacilityMgr::OnStartUnlock});
    EventSystem::S().Register(EventID::OnStartUpgradeFacility, {this, &FacilityMgr::OnStartUpgrade});
    // Levels are bounded before the controllers exist, because creating those draws the views from
    // the save.
    BoundSavedLevels();
    InitFacilityList();
    InputMgr::S().AddTouchObserver(this);
}

void FacilityMgr::InitFacilityList() {
    for (const Ref<FacilityView>& view : Scene::FindComponents<FacilityView>()) {
        // The list takes ownership of the new controller; GetFacilityController hands out plain
        // references to it.
        m_FacilityList.push_back(view->GenerateContoller());
    }
}

void FacilityMgr::InitFacilityControllers() {
    // The library's controller is looked up in the list that OnInit fills, so OnInit must have run
    // and the scene must hold a library.
    GetFacilityController(FacilityType::KongfuLibrary).As<KongfuLibraryController>()->InitKungfuField();
}

void FacilityMgr::OnDestroyed() {
    // Each registration made in OnInit is undone here, so that no event or touch reaches a
    // destroyed manager.
    EventSystem::S().UnRegister(EventID::OnStartUnlockFacility, {this, &FacilityMgr::OnStartUnlock});
    EventSystem::S().UnRegister(EventID::OnStartUpgradeFacility, {this, &FacilityMgr::OnStartUpgrade});
    InputMgr::S().RemoveTouchObserver(this);
}

void FacilityMgr::OnStartUnlock(int, const Args& param) {
    const auto type = param.Get<FacilityType>(0);
    SetFacilityState(type, FacilityState::Unlocked);
    // The board is unlocked together with the lobby, as RefreshFacilityUnlockState passes it over.
    if (type == FacilityType::Lobby) SetFacilityState(FacilityType::BulletinBoard, FacilityState::Unlocked);
}

void FacilityMgr::OnStartUpgrade(int, const Args& param) {
    // Argument 2 is the number of levels to add; argument 1 is not read.
    UpgradeFacility(param.Get<FacilityType>(0), param.Get<int>(2));
}

void FacilityMgr::SetFacilityState(FacilityType type, FacilityState state) {
    if (!Clan().ownedFacilityData.IsLocked(type)) return;
    Clan().SetFacilityState(type, state);
    if (const auto controller = GetFacilityController(type)) controller->SetState(state, false);
    // The refresh calls back into this method, but only with ReadyToUnlock, so the recursion ends
    // after one step.
    if (state == FacilityState::Unlocked) RefreshFacilityUnlockState();
}

void FacilityMgr::UpgradeFacility(FacilityType type, int deltaLevel) {
    Clan().UpgradeFacility(type, deltaLevel);
    // The saved level rises before the view is redrawn. The refresh follows because a higher lobby
    // level can open further sites.
    if (const auto controller = GetFacilityController(type)) controller->OnUpgrade();
    RefreshFacilityUnlockState();
}

void FacilityMgr::RefreshFacilityUnlockState() {
    for (const auto& record : Clan().GetAllFacility()) {
        const auto type = static_cast<FacilityType>(record->id);
        // Only rows that are still Locked are considered, so a facility already turned into a site
        // isn't announced twice.
        if (record->facilityState != FacilityState::Locked || type == FacilityType::BulletinBoard) continue;
        const FacilityConfigInfo* config = GetFacilityConfigInfo(type);
        // A row without a config is logged by the getter and stays locked.
        if (config && IsUnlockPreconditionSatisfied(*config)) SetFacilityState(type, FacilityState::ReadyToUnlock);
    }
}

bool FacilityMgr::IsUnlockPreconditionSatisfied(const FacilityConfigInfo& config) {
    if (config.facilityType == FacilityType::Warehouse) return false; // The tutorial opens its site.
    // Both are asked, so that each logs a missing record of its own.
    const bool hasPrerequisite =
        config.prefacilityType == FacilityType::None || IsFacilityUnlocked(config.prefacilityType);
    // An unbuilt lobby already counts as level 1, so a need of 1 doesn't prove that the lobby
    // stands; only the prerequisite type can demand that. With a need of 3, a lobby at level 2
    // fails.
    const bool hasLobbyLevel = GetLobbyCurLevel() >= config.GetNeedLobbyLevel();
    return hasPrerequisite && hasLobbyLevel;
}

Ref<FacilityController> FacilityMgr::GetFacilityController(FacilityType type) const {
    const auto found = std::ranges::find(m_FacilityList, type, &FacilityController::GetFacilityType);
    return found == m_FacilityList.end() ? nullptr : found->get();
}

Vec3 FacilityMgr::GetDoorPos(FacilityType type) const {
    if (const auto controller = GetFacilityController(type)) return controller->GetDoorPos();
    Log::e("GetDoorPos, can't find the facility controller");
    return {};
}

bool FacilityMgr::IsFacilityUnlocked(FacilityType type, int subId) {
    // A missing record counts as not unlocked. The sub id serves the log message alone.
    if (Clan().GetFacilityItem(type)) return !Clan().ownedFacilityData.IsLocked(type);
    Log::e("GetFacilityItem return null, facility type: {0} sub id: {1}", type, subId);
    return false;
}

int FacilityMgr::GetFacilityCurLevel(FacilityType type) {
    if (type < FacilityType::Lobby || type > FacilityType::TotalCount) return 0;
    // The cap keeps table lookups inside their rows even if an upgrade has pushed the saved level
    // past it: 6 saved with a cap of 5 reads as 5.
    return std::min(Clan().GetFacilityLevel(type), LevelCap(type));
}

int FacilityMgr::GetFacilityMaxLevel(FacilityType type) {
    if (IsLivableRoom(type)) return Define::FACILITY_MAX_LIVABLEROOM;
    if (IsPracticeField(type)) return Define::FACILITY_MAX_PRACTIVEFIELD;
    switch (type) {
    case FacilityType::Lobby: return Define::FACILITY_MAX_LOBBY;
    case FacilityType::Warehouse: return Define::FACILITY_MAX_WAREHOUSE;
    case FacilityType::KongfuLibrary: return Define::FACILITY_MAX_KUNGFULIBRARY;
    case FacilityType::Kitchen: return Define::FACILITY_MAX_KITCHEN;
    case FacilityType::ForgeHouse: return Define::FACILITY_MAX_FORGEHOUSE;
    case FacilityType::Baicaohu: return Define::FACILITY_MAX_BAICAOHU;
    case FacilityType::PatrolRoom: return Define::FACILITY_MAX_PATROLROOM;
    // Callers compare levels against this, and -1 makes each real level count as beyond the last.
    default: return -1;
    }
}

const FacilityConfigInfo* FacilityMgr::GetFacilityConfigInfo(FacilityType type) {
    const FacilityConfigInfo* config = TDFacilityConfigTable::GetFacilityConfigInfo(type);
    // Null is passed on after logging: the unlock refresh skips such a type, while the panels wrap
    // the call in Require.
    if (!config) Log::e("Facility config info not found, facility type is: {0}", type);
    return config;
}

int FacilityMgr::GetDurationForLevel(FacilityType type, int level) {
    if (IsPracticeField(type)) return TDFacilityPracticeFieldTable::GetDurationForLevel(type, level);
    return type == FacilityType::KongfuLibrary ? TDFacilityKongfuLibraryTable::GetDurationForLevel(level) : 0;
}

int FacilityMgr::GetExpValue(FacilityType type, int level) {
    return TDFacilityPracticeFieldTable::GetExpValue(type, level);
}

KungfuType FacilityMgr::GetKungfuForWeightAndLevel(int level) {
    return TDFacilityKongfuLibraryTable::GetKungfuForWeightAndLevel(level);
}

bool FacilityMgr::On_TouchStart(const Gesture& gesture) {
    // A touch that starts over the UI stores null, which also drops a handler left from an earlier
    // touch.
    m_ClickHandler = gesture.isOverUI ? nullptr : FacilityUnder(gesture);
    m_TouchStartTime = Time::time();
    return m_ClickHandler != nullptr;
}

bool FacilityMgr::On_TouchUp(const Gesture& gesture) {
    // The handler is cleared before any early return, so one touch start can lead to one click at
    // most.
    const Ref<IClickedHandler> touched = std::exchange(m_ClickHandler, nullptr);
    // The map follows a dragging finger, so a quick flick also ends on the facility on which it began.
    if (!touched || gesture.isOverUI || gesture.hasMoved || FacilityUnder(gesture) != touched) return false;
    // The limit itself is already too long: 0.2 seconds is a tap, 0.3 is not.
    if (Time::time() - m_TouchStartTime >= kTapSeconds) return false;
    touched->OnClicked();
    return true;
}

} // namespace Moxhaven::Game
