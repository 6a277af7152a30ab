// The enemies, and the commentary that scrolls past while they are fought.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/battle_types.h"

namespace Moxhaven::Game {

struct TDEnemyConfig {
    int id = 0;
    std::string name, clan, kongfuName, animationName, prefabName;
    FIELDS(id, name, clan, kongfuName, animationName, prefabName)
};

struct EnemyInfo {
    explicit EnemyInfo(const TDEnemyConfig& row);

    std::string GetNameForRandom() const;

    int id;
    /// Never empty.
    std::vector<std::string> names;
    ClanType clanType;
    std::vector<std::string> kongfuNameList;
    /// The attack animations.
    std::vector<std::string> animNameList;
    std::string prefabName;
};

class TDEnemyConfigTable : public Table<TDEnemyConfigTable, TDEnemyConfig, "EnemyConfig"> {
public:
    static const EnemyInfo* GetEnemyInfo(int id) { return enemyDic.Find(id); }

private:
    friend Table;
    /// A repeated id ends the parse.
    static void CompleteRowAdd(const Row& row) { enemyDic.Add(row.id, EnemyInfo(row)); }
    static inline TableIndex<OrderedMap<int, EnemyInfo>> enemyDic;
};

struct TDBattleWords {
    int id = 0;
    std::string type, battleWords;
    FIELDS(id, type, battleWords)
};

struct BattleTextConfig {
    int ID;
    BattleText BattleTextType;
    /// The line, with {0} and {1} for the fighters' names.
    std::string BattleWorlds;
};

class TDBattleWordsTable : public Table<TDBattleWordsTable, TDBattleWords, "BattleWords"> {
public:
    static std::vector<const BattleTextConfig*> GetBattleTextForType(BattleText battleText);

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
    static inline TableIndex<OrderedMap<int, BattleTextConfig>> BattleTextConfigDic;
};

} // namespace Moxhaven::Game
