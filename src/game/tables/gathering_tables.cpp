/*
 * Turns the rows of gathering nodes into items, and finds them by the kind of object collected.
 * The talk lines are split on the row first, and the item then copies the finished list.
 */
#include "game/tables/gathering_tables.h"

#include "framework/runtime/core/random_helper.h"
#include "framework/runtime/text/helper_parse.h"
#include "game/model/enum_util.h"

namespace Moxhaven::Game {

void TDWork::Reset() {
    // Must run before an item is built from the row, or the item has no lines.
    workTalkLst = Helper::String2ListString(workTalk, ";");
}

WorkConfigItem::WorkConfigItem(const TDWork& row)
    : workId(row.workID),
      unlockHomeLevel(row.homeLevel),
      collectedObjType(EnumUtil::ConvertStringToEnum<CollectedObjType>(row.collectObjType)),
      workName(row.workName),
      workTalk(row.workTalkLst),
      itemRewards(TaskReward::ParseList(row.reward)),
      specialRewards(TaskReward::ParseList(row.speReward)),
      workTime(row.workTime),
      workInterval(row.workInterval),
      waitingTime(row.waitingTime),
      storeAmount(row.storeAmount),
      maxWorkManCount(row.meanWhileWorkman) {}

std::string WorkConfigItem::RandomTalk() const {
    // The upper bound is excluded: three lines draw 0 to 2.
    return workTalk.empty() ? std::string() : workTalk[RandomHelper::Range(0, static_cast<int>(workTalk.size()))];
}

const WorkConfigItem* TDWorkTable::GetWorkConfigItem(CollectedObjType collectedObjType) {
    // Appending to a deque doesn't move its elements, so a returned pointer survives later
    // additions.
    const auto found = std::ranges::find(workList, collectedObjType, &WorkConfigItem::collectedObjType);
    return found == workList.end() ? nullptr : &*found;
}

} // namespace Moxhaven::Game
