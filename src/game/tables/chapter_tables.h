// The clan challenges: a chapter for each rival clan, and its levels.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/battle_types.h"
#include "game/model/enemy_config.h"
#include "game/model/reward_entry.h"

namespace Moxhaven::Game {

struct TDClanConfig {
    int id = 0;
    std::string name, desc, icon;
    FIELDS(id, name, desc, icon)
};

struct TDClanConfigTable : Table<TDClanConfigTable, TDClanConfig, "ClanConfig"> {};

struct TDChapterConfig {
    int chapter = 0;
    std::string desc;
    /// "Null", or "word_chapter_levels".
    std::string unlockPrecondition;
    std::string clanType;
    FIELDS(chapter, desc, unlockPrecondition, clanType)
};

/// Both are -1 for a chapter that is open from the start.
struct ChapterUnlockPrecondition {
    int chapter = -1;
    /// How many levels of that chapter must be passed.
    int level = -1;
};

struct ChapterConfigInfo {
    int chapterId = 0;
    std::string desc, battleName;
    ChapterUnlockPrecondition unlockPrecondition;
    ClanType clanType = ClanType::None;
};

class TDChapterConfigTable : public Table<TDChapterConfigTable, TDChapterConfig, "ChapterConfig"> {
public:
    static const ChapterConfigInfo* GetChapterConfigInfo(int id) { return chapterConfigInfoDic.Find(id); }

    static inline TableIndex<OrderedMap<int, ChapterConfigInfo>> chapterConfigInfoDic;

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
};

struct TDLevelConfig {
    int level = 0, chapter = 0;
    std::string enemyHeadIcon, enemies, desc, reward, recommendAtkValue, battleName;
    FIELDS(level, chapter, enemyHeadIcon, enemies, desc, reward, recommendAtkValue, battleName)
};

struct LevelConfigInfo {
    explicit LevelConfigInfo(const TDLevelConfig& row);

    /// The disciple experience of the whole party; 0 for none.
    int GetExpRoleReward() const;
    /// What one settlement pays: a copy of the rewards in which each experience reward has given way to one of the
    /// same count for every fighter, keyed by the fighter's id.
    std::vector<RewardEntry> PrepareReward(const std::vector<int>& fighterIds) const;

    int chapterId, level;
    std::string desc, battleName, enemyHeadIcon;
    int64_t recommendAtkValue;
    /// A count written as a range is drawn once for the whole run.
    std::vector<RewardEntry> levelRewardList;
    std::vector<EnemyConfig> enemiesList;
};

/// The levels of one chapter by their id, in the order of the file.
class ChapterInfo {
public:
    using Levels = OrderedMap<int, LevelConfigInfo>;

    /// The first row of a level wins.
    void AddLevelConfig(const TDLevelConfig& row);
    const Levels& GetAllLevelConfigInfo() const { return m_AllCheckpoint; }
    int GetNumber() const { return m_AllCheckpoint.size(); }
    /// By position from 0; null past the ends.
    const LevelConfigInfo* GetLevelConfigInfo(int index) const;
    /// By position from 0; -1, and an error in the log, past the ends.
    int GetLevelId(int index) const;
    const std::vector<EnemyConfig>* GetAllEnemies(int levelId) const;

private:
    Levels m_AllCheckpoint;
};

class TDLevelConfigTable : public Table<TDLevelConfigTable, TDLevelConfig, "LevelConfig"> {
public:
    static const ChapterInfo::Levels* GetAllLevelConfigInfo(int chapterID);
    /// The number of levels; 1 for an unknown chapter.
    static int GetChapterNumber(int chapterID);
    static const LevelConfigInfo* GetFirstLevelInfo(int chapterID);
    static const LevelConfigInfo* GetLevelConfigInfo(int chapterId, int levelId);
    static int GetLevelId(int chapter, int index);
    static const std::vector<EnemyConfig>* GetCheckpointAllEnemies(int chapterId, int levelId);

private:
    friend Table;
    static void CompleteRowAdd(const Row& row) { m_AllChapter[row.chapter].AddLevelConfig(row); }
    static inline TableIndex<OrderedMap<int, ChapterInfo>> m_AllChapter;
};

} // namespace Moxhaven::Game
