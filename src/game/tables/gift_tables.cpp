#include "game/tables/gift_tables.h"

#include "framework/runtime/core/random_helper.h"

namespace Moxhaven::Game {

const TDVisitorRewardConfig* TDVisitorRewardConfigTable::DrawReward(int lobbyLevel) {
    std::vector<const Row*> rows;
    int sum = 0;
    for (const int id : rewardIDByMainLevelDic.ValueOr(lobbyLevel, rewardIDByMainLevelDic.ValueOr(1))) {
        if (const Row* row = GetData(id)) {
            rows.push_back(row);
            sum += row->weight;
        }
    }
    // The draw includes the sum itself, which gives the first row one chance more than its weight.
    int draw = RandomHelper::Range(0, sum + 1);
    for (const Row* row : rows) {
        draw -= row->weight;
        if (draw <= 0) return row;
    }
    return nullptr;
}

} // namespace Moxhaven::Game
