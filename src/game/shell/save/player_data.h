#pragma once

#include "base/date_time.h"
#include "base/fields.h"
#include "framework/runtime/save/data_dirty_handler.h"
#include "game/model/character_types.h"
#include "game/model/game_namespace.h"
#include "game/model/saved/chapter_db_item.h"
#include "game/model/saved/recruit_data.h"

namespace Moxhaven::Game {

/// The player's own part of the save: coins, food, play times, chapters and a few counters.
/// A setter that does not mark the save dirty is stored with the next write, at the latest when the focus is lost.
class PlayerData : public DataDirtyHandler {
public:
    static constexpr int FOOD_REFRESHES_A_DAY = 5;

    void SetDefaultValue();
    /// After loading: takes the coin count from its saved text.
    void Init();
    /// Takes all coins away.
    void OnReset() { SetCoinNum(0); }

    // Coins.
    int64_t GetCoinNum() const { return m_CoinNum; }
    bool CheckHaveCoin(int amount) const { return m_CoinNum >= amount; }
    /// The food buffs raise the amount. One of 0 or less adds nothing.
    void AddCoinNum(int64_t amount);
    /// False, with a message to the player, when there are too few.
    bool ReduceCoinNum(int64_t amount);
    void SetCoinNum(int64_t amount);

    // Food.
    int GetFoodNum() const { return foodNum; }
    /// Tells nobody.
    void SetFoodNum(int amount) { foodNum = amount; }
    /// The kitchen's limit does not apply.
    void AddFoodNum(int amount);
    void ReduceFoodNum(int amount);

    // Play times and the day's counters.
    /// Takes a `GameExtensions::GetTimeStamp`. It only moves forward, and on to another date it resets the daily data.
    void SetLastPlayTime(const std::string& stamp);
    DateTime GetFirstLoginTime() const { return DateTime::Parse(firstPlayTime); }
    void ResetDailyData() { ResetVisitorCount(); }
    void AddVisitorCount(int n);
    void ResetVisitorCount();
    /// Counts one, whatever it is given.
    void AddSignInCount(int delta);

    // Switches.
    bool GetMessagePush() const { return messagePush; }
    void SetMessagePush(bool on) { messagePush = on; }
    bool IsUnlockWorkSystem() const { return UnlockWorkSystem; }
    void SetWorkSystem(bool unlocked);

    // Chapters.
    void AddNewCheckpoint(int chapterId);
    /// Null for a chapter that was never entered.
    std::shared_ptr<ChapterDbItem> GetChapterDbItem(int chapterId) const;

    // Refills of food for watching an advertisement.
    int GetFoodRefreshCount() const { return FoodRefreshCount; }
    void SetFoodRefreshCount(int day) { FoodRefreshCount = day; }
    const std::string& GetFoodRefreshRecordingTime() const { return FoodRefreshRecordingTime; }
    void SetFoodRefreshRecordingTime(std::string time) { FoodRefreshRecordingTime = std::move(time); }
    const std::string& GetFoodCoundDownTime() const { return FoodCoundDownTime; }
    void SetFoodCoundDownTime(std::string time) { FoodCoundDownTime = std::move(time); }
    int GetFoodRefreshTimesToday() const { return FoodRefreshTimesToday; }
    /// Uses one up.
    void SetFoodRefreshTimesToday() { FoodRefreshTimesToday = std::max(FoodRefreshTimesToday - 1, 0); }
    void ResetFoodRefreshTimesToday() { FoodRefreshTimesToday = FOOD_REFRESHES_A_DAY; }

    // Recruitment.
    RecruitData& GetRecruitData() { return recruitData; }
    void SetLobbyBuildeTime() { recruitData.SetLobbyBuildTime(); }
    const std::string& GetLobbyBuildTime() const { return recruitData.lobbyBuildTime; }
    int GetRecruitTimeType(RecruitType type, RecruitTimeType timeType) const;
    void SetRecruitTimeType(RecruitType type, RecruitTimeType timeType, int value);
    void IncreaseCurRecruitCount(RecruitType type, int delta);

    bool messagePush = false;
    std::string coinNumStr = "0"; ///< The saved form of the coin count.
    int coinNum = 0;              ///< What a new game began with.
    int foodNum = 0;
    std::string firstPlayTime;
    std::string lastPlayTime = "0"; ///< A time stamp.
    bool isGuideStart = false;
    RecruitData recruitData;
    std::vector<std::shared_ptr<ChapterDbItem>> chapterDataList;
    std::vector<int> unlockFoodItemIDs, rewardCollectItemIDs;
    int signInCount = 0;
    bool firstGoldRecruit = false, firstSilverRecruit = false;
    bool UnlockVisitor = false;
    int visitorCount = 0; ///< Today's.
    bool UnlockWorkSystem = false;
    std::string FoodCoundDownTime;
    int FoodRefreshCount = 0; ///< The day, counted from `FoodRefreshRecordingTime`, of the last renewal.
    int FoodRefreshTimesToday = 0;
    std::string FoodRefreshRecordingTime;

    /// Texts that must hold numbers or dates. A save whose text does not has a new game's in its place; a date
    /// read as the year 1 would pay out the whole time since.
    static void CheckFields(const auto& check) {
        check(&PlayerData::coinNumStr, IsCoinCount, "a count of coins");
        check(
            &PlayerData::foodNum, [](int food) { return food >= 0; }, "a count of food");
        check(&PlayerData::lastPlayTime, IsTimeStamp, "a time stamp");
        check(&PlayerData::FoodCoundDownTime, IsDateOrNone, "a date or nothing");
        check(&PlayerData::FoodRefreshRecordingTime, IsDate, "a date");
    }

private:
    static bool IsCoinCount(const std::string& text);
    static bool IsTimeStamp(const std::string& text);
    static bool IsDate(const std::string& text) { return DateTime::TryParse(text).has_value(); }
    static bool IsDateOrNone(const std::string& text) { return text.empty() || IsDate(text); }

    int64_t m_CoinNum = 0;

    FIELDS(messagePush, coinNumStr, coinNum, foodNum, firstPlayTime, lastPlayTime, isGuideStart, recruitData,
           chapterDataList, unlockFoodItemIDs, rewardCollectItemIDs, signInCount, firstGoldRecruit, firstSilverRecruit,
           UnlockVisitor, visitorCount, UnlockWorkSystem, FoodCoundDownTime, FoodRefreshCount, FoodRefreshTimesToday,
           FoodRefreshRecordingTime)
};

/// The shop keeps nothing, and so is not part of the save.
class ShopData : public DataDirtyHandler {
public:
    void SetDefaultValue() { SetDataDirty(); }
};

} // namespace Moxhaven::Game
