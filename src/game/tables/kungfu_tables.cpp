/*
 * Turns table rows into records for kungfu, their level weights and their attack animations, and
 * looks those records up. List cells are split once, as each record is built and filed in its
 * table's index, so the getters only search. They find nothing until the rows have been added, and
 * an unknown key gives null or a plain default.
 */
#include "game/tables/kungfu_tables.h"

#include "base/numbers.h"
#include "framework/runtime/text/helper_parse.h"
#include "game/model/enum_util.h"
#include "game/tables/numbered_values.h"

namespace Moxhaven::Game {

namespace {

std::vector<float> ParseAtkRange(std::string_view text) {
    std::vector<float> distances;
    for (const std::string& piece : Words(text, ";")) distances.push_back(ParseFloat(piece));
    return distances;
}

} // namespace

// Both lists count levels from 1: an `atkRate` of "1.1;1.3" gives 1.1 at level 1 and 1.3 at level
// 2, and level 3 then reads as 0.
KungfuConfigInfo::KungfuConfigInfo(const TDKongfuConfig& row)
    : KungfuType(static_cast<Game::KungfuType>(row.id)),
      Name(row.kongfuName),
      IconName(row.iconName),
      Desc(row.desc),
      AnimName(row.animationName),
      Price(row.price),
      KungfuQuality(EnumUtil::ConvertStringToEnum<Game::KungfuQuality>(row.quality)),
      AdditionRatioDic(NumberedValues(row.atkRate, ParseFloat)),
      UpgradeExperienceDic(NumberedValues(row.upgradeExp, ParseInt)) {}

const KungfuConfigInfo* TDKongfuConfigTable::GetKungfuConfigInfo(KungfuType type) {
    const KungfuConfigInfo* info = m_KungfuConfigDic.Find(type);
    if (!info) Log::e("Kongfu config info not found: {0}", type);
    return info;
}

std::string TDKongfuConfigTable::GetIconName(KungfuType type) {
    // Uses the lookup that logs, so an unknown kungfu leaves an error behind its default icon.
    const KungfuConfigInfo* info = GetKungfuConfigInfo(type);
    return info ? info->IconName : "DefaultKungfu";
}

float TDKongfuConfigTable::GetAddition(KungfuType type, int level) {
    // Searches the index directly, so an unknown kungfu gives 0 without a log entry.
    const KungfuConfigInfo* info = m_KungfuConfigDic.Find(type);
    return info ? info->GetAddition(level) : 0;
}

int TDKongfuConfigTable::GetKungfuUpgradeInfo(KungfuType type, int level) {
    const KungfuConfigInfo* info = m_KungfuConfigDic.Find(type);
    return info ? info->GetKungfuUpgradeInfo(level) : 0;
}

void TDKongfuConfigTable::CompleteRowAdd(const Row& row) {
    const auto type = static_cast<KungfuType>(row.id);
    // The first row of an id wins. Without the check, a repeated id would reach `Add` and end the
    // parse.
    if (!m_KungfuConfigDic.Contains(type)) m_KungfuConfigDic.Add(type, KungfuConfigInfo(row));
}

void TDKongfuStageConfigTable::CompleteRowAdd(const Row& row) {
    if (!KungfuWeight.Contains(row.level)) KungfuWeight.Add(row.level, {row.level, row.weight});
}

// Numbers are split at semicolons and effect names at bars; `soundName` keeps its bars for whoever
// picks a sound.
KongfuAnimConfig::KongfuAnimConfig(const TDKongfuAnimationConfig& row)
    : id(row.id),
      animName(row.animationName),
      atkRangeList(ParseAtkRange(row.atkRange)),
      atkEffectDelayList(Helper::String2ListFloat(row.atkDelay, ";")),
      castSEList(Helper::String2ListString(row.castSE, "|")),
      hitSEList(Helper::String2ListString(row.hitSE, "|")),
      footSE(row.footSE),
      soundName(row.attackSound) {}

const KongfuAnimConfig* TDKongfuAnimationConfigTable::GetAnimConfig(std::string_view name) {
    return kongfuAnimConfigDic.Find(ToLower(name));
}

const KongfuAnimConfig* TDKongfuAnimationConfigTable::GetAnimConfig(int id) {
    const Row* row = GetData(id);
    return row ? GetAnimConfig(row->animationName) : nullptr;
}

} // namespace Moxhaven::Game
