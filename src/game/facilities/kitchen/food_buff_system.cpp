/*
 * Runs the timed buffs of cooked dishes on top of the shared countdown system. A countdown is
 * found by the dish's buff name and id together, and a buff counts as active while that lookup
 * finds one, so this class keeps no state of its own. Countdown events that concern a dish are
 * sent on as food buff events, and gains are raised by the shares of the buffs that run.
 */
#include "game/facilities/kitchen/food_buff_system.h"

#include "base/numbers.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/events/event_system.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/workshops/workshop.h"
#include "game/model/event_id.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/goods_tables.h"

namespace Moxhaven::Game {

namespace {

const TDFoodConfig& Dish(int id) {
    return Require(TDFoodConfigTable::GetData(id));
}

// Countdowns of other features reach the same handlers. One belongs to a dish when its name parses
// as a FoodBuffType.
bool IsAboutBuff(const Args& param) {
    return TryParseEnum<FoodBuffType>(param.Get<CountdownerPtr>(0)->stringID).has_value();
}

} // namespace

void FoodBuffSystem::Init() {
    EventSystem::S().Register(EventID::OnCountdownerStart, {this, &FoodBuffSystem::OnStart});
    EventSystem::S().Register(EventID::OnCountdownerTick, {this, &FoodBuffSystem::OnTick});
    EventSystem::S().Register(EventID::OnCountdownerEnd, {this, &FoodBuffSystem::OnEnd});
}

void FoodBuffSystem::StartBuff(int id, bool ad) {
    const TDFoodConfig& row = Dish(id);
    CountdownSystem::S().StartCountdownerWithMin(row.buffType, id,
                                                 static_cast<float>(ad ? row.buffTimeAD : row.buffTime));
}

CountdownerPtr FoodBuffSystem::GetCountdowner(int id) const {
    return CountdownSystem::S().GetCountdowner(Dish(id).buffType, id);
}

std::optional<std::string> FoodBuffSystem::GetCurrentCountdown(int id) const {
    return CountdownSystem::S().GetCurrentCountdownTime(Dish(id).buffType, id);
}

std::string FoodBuffSystem::GetEffectDesc(const TDFoodConfig& row) {
    // A name that does not parse leaves the optional empty, which equals none of the kinds, so the
    // text comes out empty.
    const std::optional<FoodBuffType> type = TryParseEnum<FoodBuffType>(row.buffType);
    if (type == FoodBuffType::Food_AddExp) return Tr("弟子获得经验+<color=#8C343C>{0}%</color>", row.buffRate);
    if (type == FoodBuffType::Food_AddRoleExp) return Tr("弟子获得功夫经验+<color=#8C343C>{0}%</color>", row.buffRate);
    if (type == FoodBuffType::Food_AddCoin) return Tr("获得铜钱+<color=#8C343C>{0}%</color>", row.buffRate);
    return {};
}

// Each share is taken from the unraised gain and rounded by itself before it is added. With v =
// 200 and two running dishes of this type at 10 and 20 percent, the bonus is 20 + 40 and the
// result 260, not 264.
int64_t FoodBuffSystem::Raise(int64_t v, FoodBuffType type) const {
    int64_t bonus = 0;
    for (const int id : Player().unlockFoodItemIDs) {
        const TDFoodConfig* row = TDFoodConfigTable::GetData(id);
        // The row is tested before IsActive, because IsActive looks the dish up again through
        // Dish, which requires the row to exist.
        if (row && row->buffType == EnumName(type) && IsActive(id))
            bonus = SaturatingAdd<int64_t>(
                bonus, RoundToInt(static_cast<float>(SaturatingMultiply<int64_t>(row->buffRate, v)) * 0.01f));
    }
    return SaturatingAdd(v, bonus);
}

void FoodBuffSystem::OnStart(int, const Args& param) {
    if (IsAboutBuff(param)) EventSystem::S().Send(EventID::OnFoodBuffStart, param);
}

void FoodBuffSystem::OnTick(int, const Args& param) {
    if (IsAboutBuff(param)) EventSystem::S().Send(EventID::OnFoodBuffTick, param);
}

void FoodBuffSystem::OnEnd(int, const Args& param) {
    if (IsAboutBuff(param)) EventSystem::S().Send(EventID::OnFoodBuffEnd, param);
    const auto cd = param.Get<CountdownerPtr>(0);
    // This part is not limited to buffs: an ended countdown that bears a workshop's name is
    // delivered by that workshop.
    for (const Workshop* workshop : {&Workshop::HerbGarden(), &Workshop::Forge()}) {
        if (cd->stringID == workshop->stringID()) workshop->Deliver(cd->ID);
    }
}

} // namespace Moxhaven::Game
