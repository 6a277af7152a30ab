/*
 * Fills gathering spots over time and pays out what they hold. Each available spot runs one
 * countdown under a shared name and its own id: ticks turn progress into units, the end sets the
 * spot to its maximum and saves its id as full, and collecting pays the rewards, clears that mark
 * and starts the countdown again. Counts change through SetDic, which announces them, except that
 * a new spot enters at 0 unannounced. CheckData goes over only the spots that are already
 * available, so Init has to run before it.
 */
#include "game/facilities/gathering/collect_system.h"

#include "framework/runtime/core/log.h"
#include "framework/runtime/core/random_helper.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/gathering_tables.h"
#include "game/tasks/rewards/reward_mgr.h"
#include "game/tasks/rewards/reward_panel.h"

namespace Moxhaven::Game {

namespace {

constexpr char kCountdown[] = "CollectItem";

bool IsSavedAsFull(int id) {
    return std::ranges::count(Player().rewardCollectItemIDs, id) > 0;
}

void StartGrowing(const TDCollectConfig& row) {
    // One countdown covers the whole store, not a single unit: with maxStore 4 and productTime 10
    // it is started with 40, and each quarter of its progress is worth one unit in OnTick.
    CountdownSystem::S().StartCountdownerWithMin(kCountdown, row.id,
                                                 static_cast<float>(row.maxStore * row.productTime));
}

RewardList DrawHarvest(const TDCollectConfig& row, int units) {
    RewardList rewards{RewardMgr::S().GetRewardBase(RewardItemType::Item, row.itemId, units)};
    if (row.specialItemId == 0) return rewards;
    int rare = 0;
    // Every unit gets its own roll, so a harvest of 5 units can bring from 0 to 5 rare items. The
    // comparison adds as 0 or 1.
    for (int unit = 0; unit < units; ++unit) rare += RandomHelper::Range(0, 10000) <= row.specialRate;
    if (rare > 0) rewards.push_back(RewardMgr::S().GetRewardBase(RewardItemType::Item, row.specialItemId, rare));
    return rewards;
}

} // namespace

void CollectSystem::Init() {
    // The spots come before the events because SpotOf drops a countdown whose id is not in the
    // dictionary. The list of new spots is not needed here: CheckData starts the countdowns that
    // are missing.
    CheckUnlockItem(FacilityMgr::GetLobbyCurLevel());
    EventSystem::S().Register(EventID::OnStartUpgradeFacility, {this, &CollectSystem::UnlockCheck});
    EventSystem::S().Register(EventID::OnCountdownerTick, {this, &CollectSystem::OnTick});
    EventSystem::S().Register(EventID::OnCountdownerEnd, {this, &CollectSystem::OnEnd});
}

void CollectSystem::CheckData() {
    for (const int id : m_CurrentCollcetCountDic.Keys()) {
        const TDCollectConfig& row = *TDCollectConfigTable::Find(id);
        // A full spot needs no countdown, so the saved mark decides first. A spot whose countdown
        // is active is left alone, and its count follows with the next tick.
        if (IsSavedAsFull(id))
            SetDic(id, row.maxStore);
        else if (!CountdownSystem::S().IsActive(kCountdown, id))
            StartGrowing(row);
    }
}

std::vector<const TDCollectConfig*> CollectSystem::CheckUnlockItem(int lobbylevel) {
    std::vector<const TDCollectConfig*> added;
    for (const TDCollectConfig* row : TDCollectConfigTable::dataList()) {
        // Spots that are already available are skipped, so a repeated call neither resets their
        // counts nor reports them as new.
        if (m_CurrentCollcetCountDic.Contains(row->id) || lobbylevel < row->lobbyLevelRequired) continue;
        m_CurrentCollcetCountDic.Add(row->id, 0);
        added.push_back(row);
    }
    return added;
}

void CollectSystem::UnlockCheck(int, const Args& param) {
    if (param.Get<FacilityType>(0) != FacilityType::Lobby) return;
    // Has to be read before CheckUnlockItem fills the dictionary, or the first unlock could not be
    // told from later ones.
    const bool hadNone = m_CurrentCollcetCountDic.empty();
    const std::vector<const TDCollectConfig*> added = CheckUnlockItem(FacilityMgr::GetLobbyCurLevel());
    for (const TDCollectConfig* row : added) StartGrowing(*row);
    if (!hadNone || added.empty()) return;

    // The game's first spot has a unit at once, for the tutorial to point at.
    SetDic(added.front()->id, 1, true);
    UIMgr::S().ClosePanelAsUIID(UIID::LobbyPanel);
    EventSystem::S().Send(EventID::OnGuideUnlockCollectSystem);
}

const TDCollectConfig* CollectSystem::SpotOf(const Args& param) const {
    const auto cd = param.Get<CountdownerPtr>(0);
    // Countdown events carry other systems' countdowns too, so both the name and the id have to
    // match.
    const bool isSpot = cd->stringID == kCountdown && m_CurrentCollcetCountDic.Contains(cd->ID);
    return isSpot ? TDCollectConfigTable::Find(cd->ID) : nullptr;
}

void CollectSystem::OnTick(int, const Args& param) {
    if (const TDCollectConfig* row = SpotOf(param)) {
        const float units = param.Get<CountdownerPtr>(0)->GetProgress() * static_cast<float>(row->maxStore);
        // The cast drops the fraction, so only finished units count: progress 0.6 of a maxStore of
        // 4 is 2.4, which gives 2.
        OnTickAddCount(row->id, static_cast<int>(units));
    }
}

void CollectSystem::OnTickAddCount(int id, int value) {
    // Ticks can only raise a count. The unit given ahead of time in UnlockCheck therefore stays
    // while the progress still works out at 0.
    if (value > m_CurrentCollcetCountDic.At(id)) SetDic(id, value);
}

void CollectSystem::OnEnd(int, const Args& param) {
    const TDCollectConfig* row = SpotOf(param);
    if (!row) return;
    SetDic(row->id, row->maxStore);
    // Keeps the id from entering the saved list twice.
    if (IsSavedAsFull(row->id)) return;
    Player().rewardCollectItemIDs.push_back(row->id);
    Player().SetDataDirty();
}

void CollectSystem::SetDic(int id, int value, bool isGuide) {
    // Stores the new value and compares the old one with it, so setting the same count again sends
    // no events.
    if (std::exchange(m_CurrentCollcetCountDic.At(id), value) == value) return;
    EventSystem::S().Send(EventID::OnCollectCountChange, isGuide ? Args{id, value, true} : Args{id, value});
    CheckLotusState();
}

void CollectSystem::CheckLotusState() const {
    const bool isAnyHalfFull = std::ranges::any_of(m_CurrentCollcetCountDic, [](const auto& spot) {
        const auto [id, units] = spot;
        // Doubling the units avoids rounding half of an odd maxStore: out of 9, 4 units give 8 and
        // fall short, while 5 give 10 and pass.
        return units != 3 && units * 2 >= TDCollectConfigTable::Find(id)->maxStore;
    });
    EventSystem::S().Send(isAnyHalfFull ? EventID::OnChangeCollectLotusState2 : EventID::OnChangeCollectLotusState1);
}

void CollectSystem::Collect(int id) {
    const TDCollectConfig* row = TDCollectConfigTable::Find(id);
    if (!row) return Log::e("collect配置表中未找到数据，id：{0}", id);

    // The count is the size of the harvest, so it is read before SetDic empties the spot below.
    const RewardList rewards = DrawHarvest(*row, m_CurrentCollcetCountDic.At(id));
    for (const RewardPtr& reward : rewards) reward->AcceptReward(1);
    RewardPanel::Show(rewards);

    // If the mark stayed, CheckData would set the spot to full again after the next load.
    if (std::erase(Player().rewardCollectItemIDs, id) > 0) Player().SetDataDirty();
    SetDic(id, 0);
    StartGrowing(*row);
}

} // namespace Moxhaven::Game
