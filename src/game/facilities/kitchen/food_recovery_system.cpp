/*
 * Refills the food store one unit per timed cycle and credits the time spent away. EachFrame
 * starts a cycle when none runs and another is wanted; the cycle's ticks stamp the current time,
 * and its last tick adds the unit. HandleOfflineProfit measures from that same stamp at the start
 * and when focus returns. Changes in food and kitchen upgrades switch further cycles on or off.
 */
#include "game/facilities/kitchen/food_recovery_system.h"

#include "base/format.h"
#include "base/numbers.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "framework/runtime/timing/timer.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/count_down_item.h"
#include "game/model/event_id.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/workshop_tables.h"

namespace Moxhaven::Game {

namespace {

/// A kitchen that is not built yet counts as one of level 1.
const KitchLevelInfo& Kitchen() {
    return Require(TDFacilityKitchenTable::GetLevelInfo(FacilityMgr::GetFacilityCurLevel(FacilityType::Kitchen)));
}

bool HasKitchen() {
    return FacilityMgr::IsFacilityUnlocked(FacilityType::Kitchen);
}

/// How much food the store lacks; 0 or less when it is full.
int Room() {
    return Kitchen().GetCurFoodLimit() - Player().GetFoodNum();
}

void FillStore() {
    // Food may stand above the limit, which makes the room negative; without the test, filling
    // would take food away.
    if (Room() > 0) Player().AddFoodNum(Room());
}

void StampNow() {
    Player().SetFoodCoundDownTime(PlayClock::Now().ToString());
}

/// Whole seconds since the stamp; none when the clock has been set back.
int ComputingTime(const std::string& stamp) {
    return std::max(TruncateToInt((PlayClock::Now() - DateTime::ParseOrMin(stamp)).TotalSeconds()), 0);
}

void AnnounceFull() {
    // The flag is true here and false on the ticks of a cycle, so listeners can tell a full store
    // from a running count.
    EventSystem::S().Send(EventID::OnFoodRefreshEvent, std::string("00:00"), true);
}

} // namespace

std::string FoodRecoverySystem::SplicingTime(int seconds) {
    return CountDownItem::SplicingTime(seconds);
}

void FoodRecoverySystem::Init() {
    EventSystem& events = EventSystem::S();
    events.Register(EventID::OnEndUpgradeFacility, {this, &FoodRecoverySystem::OnUpgradeKitchen});
    events.Register(EventID::OnStartUnlockFacility, {this, &FoodRecoverySystem::OnUnlockKitchen});
    events.Register(EventID::OnReduceFood, {this, &FoodRecoverySystem::ReduceFood});
    events.Register(EventID::OnAddFood, {this, &FoodRecoverySystem::AddFood});
    events.Register(EngineEventID::OnAfterApplicationFocusChange, {this, &FoodRecoverySystem::HandleAddListenerEvent});
    isSwitch = HasKitchen();
}

void FoodRecoverySystem::WhenStarted() {
    // The time away is credited before the check, so a store that it fills does not begin a cycle.
    HandleOfflineProfit();
    CheckFoodIsFull();
}

void FoodRecoverySystem::EachFrame() {
    // The extra second lets the count start at the full speed and end on zero. With a speed of 10,
    // second is 11: tick 1 shows 10 seconds and tick 11 shows 0 and adds the unit.
    if (isOne && isSwitch) StartCountDown(Kitchen().GetCurFoodAddSpeed() + 1);
}

void FoodRecoverySystem::StartCountDown(int second) {
    isOne = false;
    const auto tick = [this, second](int i) {
        EventSystem::S().Send(EventID::OnFoodRefreshEvent, SplicingTime(second - i), false);
        // Stamping on each tick keeps the seconds of a running cycle from being credited again as
        // time away.
        StampNow();
        if (i < second) return;
        Player().AddFoodNum(1);
        CheckFoodIsFull();
        isOne = true;
    };
    m_TimerId = Timer::S().Post2Really({this, tick}, 1, second);
}

void FoodRecoverySystem::CheckFoodIsFull() {
    if (Room() > 0) return;
    AnnounceFull();
    isSwitch = false;
}

void FoodRecoverySystem::HandleOfflineProfit() {
    // An empty stamp gives nothing to measure from.
    if (Player().GetFoodCoundDownTime().empty()) return;
    // The division drops the remainder: 125 seconds at a speed of 60 give 2 units. The lower bound
    // of 1 prevents a division by zero.
    const int gain = ComputingTime(Player().GetFoodCoundDownTime()) / std::max(Kitchen().GetCurFoodAddSpeed(), 1);
    // The stamp moves even if the store is full, so the same time cannot be credited later, once
    // there is room.
    StampNow();
    if (Room() <= 0) return;
    if (gain < Room())
        Player().AddFoodNum(gain);
    else
        Player().SetFoodNum(Kitchen().GetCurFoodLimit());
    EventSystem::S().Send(EventID::OnRefreshMainMenuPanel);
}

void FoodRecoverySystem::HandleAddListenerEvent(int, const Args& param) {
    if (param.Get<bool>(0))
        HandleOfflineProfit();
    else
        StampNow();
}

void FoodRecoverySystem::ReduceFood() {
    if (HasKitchen() && Room() > 0) isSwitch = true;
}

void FoodRecoverySystem::AddFood() {
    if (Room() <= 0) isSwitch = false;
}

void FoodRecoverySystem::OnUnlockKitchen(int, const Args& param) {
    // This only fills the store. Cycles begin through ReduceFood, once food has been spent.
    if (param.Get<FacilityType>(0) == FacilityType::Kitchen) FillStore();
}

void FoodRecoverySystem::OnUpgradeKitchen(int, const Args& param) {
    if (param.Get<FacilityType>(0) != FacilityType::Kitchen) return;
    FillStore();
    // The running cycle still has the old level's length. Once it is cancelled its last tick never
    // comes, so isOne must be set by hand or EachFrame would never start another.
    Timer::CancelAndForget(m_TimerId);
    isOne = true;
    isSwitch = false;
    AnnounceFull();
}

} // namespace Moxhaven::Game
