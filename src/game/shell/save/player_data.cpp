/*
 * Changes the player's saved numbers and tells the rest of the game by events. The coin count
 * lives twice: `m_CoinNum` is what the code reckons with, `coinNumStr` is what the file stores,
 * and `SetCoinNum` keeps both equal. `Init` must run after a load to fill the number from the
 * text. Setters that call `SetDataDirty` ask for a write themselves, while the chapter and
 * recruitment ones leave that out.
 */
#include "game/shell/save/player_data.h"

#include "base/numbers.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "framework/ui/messages/float_message.h"
#include "game/facilities/kitchen/food_buff_system.h"
#include "game/model/define.h"
#include "game/model/event_id.h"
#include "game/shell/extensions/game_extensions.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/chapter_tables.h"

namespace Moxhaven::Game {
namespace {

/// The food refills renew at six in the morning.
DateTime LatestRenewal() {
    constexpr int kHour = 6;
    // Going back six hours before cutting to the date puts the early morning on the day before. At
    // 05:00 on the 10th this gives 06:00 on the 9th; at 06:00 on the 10th it gives that very
    // moment.
    return PlayClock::Now().AddHours(-kHour).Date().AddHours(kHour);
}

/// Null for a pair that names no counter.
int RecruitData::*CounterOf(RecruitType type, RecruitTimeType timeType) {
    // This must come first: the lines below take whatever is not gold for silver, and whatever is
    // not free for an advertisement.
    if (!IsEnumMember(type) || !IsEnumMember(timeType)) return nullptr;
    const bool isGold = type == RecruitType::GoldMedal;
    if (timeType == RecruitTimeType::Free) return isGold ? &RecruitData::goldFree : &RecruitData::silverFree;
    return isGold ? &RecruitData::goldAdvertisement : &RecruitData::silverAdvertisement;
}

} // namespace

void PlayerData::SetDefaultValue() {
    messagePush = true;
    m_CoinNum = coinNum = Define::DEFAULT_COIN_NUM;
    coinNumStr = std::to_string(m_CoinNum);
    foodNum = Define::DEFAULT_FOOD_NUM;
    FoodRefreshTimesToday = FOOD_REFRESHES_A_DAY;
    FoodRefreshRecordingTime = LatestRenewal().ToString();
    SetDataDirty();
}

bool PlayerData::IsCoinCount(const std::string& text) {
    // Text that is no number becomes -1, and so fails the same test as a negative count.
    return TryParseLong(text).value_or(-1) >= 0;
}

bool PlayerData::IsTimeStamp(const std::string& text) try {
    GameExtensions::GetTimeFromTimestamp(text);
    return true;
} catch (const ParseError&) {
    return false;
}

void PlayerData::Init() {
    // `m_CoinNum` is not among the saved fields, so it stays 0 after a load until this line.
    m_CoinNum = ParseLong(coinNumStr);
}

void PlayerData::SetCoinNum(int64_t amount) {
    m_CoinNum = amount;
    coinNumStr = std::to_string(amount);
    SetDataDirty();
    EventSystem::S().Send(EventID::OnRefreshMainMenuPanel);
}

void PlayerData::AddCoinNum(int64_t amount) {
    if (amount > 0) amount = FoodBuffSystem::S().Coin(amount);
    // The inner `max` turns a negative amount into 0: with 100 coins, adding -5 leaves 100, yet
    // still marks the save and sends both events. The outer one keeps the total from falling below
    // 0.
    SetCoinNum(std::max<int64_t>(m_CoinNum + std::max<int64_t>(amount, 0), 0));
    EventSystem::S().Send(EventID::OnRawMaterialChangeEvent);
}

bool PlayerData::ReduceCoinNum(int64_t amount) {
    if (amount > m_CoinNum) {
        FloatMessage::S().ShowMsg(Tr("您的金钱不够，升级失败"));
        return false;
    }
    SetCoinNum(m_CoinNum - amount);
    return true;
}

void PlayerData::AddFoodNum(int amount) {
    foodNum += amount;
    SetDataDirty();
    EventSystem::S().Send(EventID::OnAddFood);
    EventSystem::S().Send(EventID::OnRefreshMainMenuPanel);
}

void PlayerData::ReduceFoodNum(int amount) {
    if (amount == 0) return;
    // Food stops at 0: taking 5 from 3 leaves 0.
    foodNum = std::max(foodNum - amount, 0);
    SetDataDirty();
    EventSystem::S().Send(EventID::OnReduceFood, foodNum + amount);
    EventSystem::S().Send(EventID::OnRefreshMainMenuPanel);
}

void PlayerData::SetLastPlayTime(const std::string& stamp) {
    const DateTime last = GameExtensions::GetTimeFromTimestamp(lastPlayTime);
    const DateTime now = GameExtensions::GetTimeFromTimestamp(stamp);
    // An equal or earlier stamp changes nothing, so a clock set back neither rewinds the play time
    // nor resets the day's counters.
    if (last >= now) return;
    if (last.Date() != now.Date()) GameDataMgr::S().ResetDailyData();
    lastPlayTime = stamp;
    SetDataDirty();
}

void PlayerData::AddVisitorCount(int n) {
    visitorCount += n;
    SetDataDirty();
}

void PlayerData::ResetVisitorCount() {
    visitorCount = 0;
    SetDataDirty();
}

void PlayerData::AddSignInCount(int) {
    ++signInCount;
    SetDataDirty();
}

void PlayerData::SetWorkSystem(bool unlocked) {
    UnlockWorkSystem = unlocked;
    SetDataDirty();
}

void PlayerData::AddNewCheckpoint(int chapterId) {
    // A chapter entered before keeps its item and the level in it.
    if (GetChapterDbItem(chapterId)) return;
    const auto item = std::make_shared<ChapterDbItem>();
    item->chapter = chapterId;
    item->level = Require(TDLevelConfigTable::GetFirstLevelInfo(chapterId)).level;
    chapterDataList.push_back(item);
}

std::shared_ptr<ChapterDbItem> PlayerData::GetChapterDbItem(int chapterId) const {
    const auto found = std::ranges::find(chapterDataList, chapterId, &ChapterDbItem::chapter);
    return found == chapterDataList.end() ? nullptr : *found;
}

int PlayerData::GetRecruitTimeType(RecruitType type, RecruitTimeType timeType) const {
    const auto counter = CounterOf(type, timeType);
    // A pair without a counter reads as 0, and `SetRecruitTimeType` ignores it in the same way.
    return counter ? recruitData.*counter : 0;
}

void PlayerData::SetRecruitTimeType(RecruitType type, RecruitTimeType timeType, int value) {
    if (const auto counter = CounterOf(type, timeType)) recruitData.*counter = value;
}

void PlayerData::IncreaseCurRecruitCount(RecruitType type, int delta) {
    if (type == RecruitType::GoldMedal) recruitData.goldRecruitCount += delta;
    if (type == RecruitType::SilverMedal) recruitData.silverRecruitCount += delta;
}

} // namespace Moxhaven::Game
