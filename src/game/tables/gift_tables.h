// What a returning player is given: by visitors, and for signing in.
#pragma once

#include "base/ordered_map.h"
#include "framework/data/tables/table.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The ids run from 1 without a gap.
struct TDVisitorConfig {
    int id = 0;
    std::string name, roleRes, desc;
    FIELDS(id, name, roleRes, desc)
};

struct TDVisitorConfigTable : Table<TDVisitorConfigTable, TDVisitorConfig, "VisitorConfig"> {};

struct TDVisitorRewardConfig {
    int id = 0, lobbyLevel = 0;
    std::string reward;
    int weight = 0;
    FIELDS(id, lobbyLevel, reward, weight)
};

class TDVisitorRewardConfigTable
    : public Table<TDVisitorRewardConfigTable, TDVisitorRewardConfig, "VisitorRewardConfig"> {
public:
    /// Draws by weight from the rows of the level, or of level 1 when it has none; null when neither has.
    static const TDVisitorRewardConfig* DrawReward(int lobbyLevel);

    /// The keys of each lobby level's rows.
    static inline TableIndex<OrderedMap<int, std::vector<int>>> rewardIDByMainLevelDic;

private:
    friend Table;
    static void CompleteRowAdd(const Row& row) { rewardIDByMainLevelDic[row.lobbyLevel].push_back(row.id); }
};

/// A row for each of the seven days, in order.
struct TDDailySignin {
    int id = 0;
    std::string reward;
    FIELDS(id, reward)
};

struct TDDailySigninTable : Table<TDDailySigninTable, TDDailySignin, "DailySignin"> {};

} // namespace Moxhaven::Game
