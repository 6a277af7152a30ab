/*
 * Groups the character rows by quality as they load, then answers lookups from those groups.
 * `CompleteRowAdd` turns a row's quality text into the key and hands the row to that quality's
 * group. Descriptions are kept as pointers to the rows, while stages are parsed into items of
 * their own. The stage lookups go from quality to group to item, and the numeric ones compute from
 * the item found.
 */
#include "game/tables/character_tables.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "game/model/enum_util.h"

namespace Moxhaven::Game {

namespace {

/// Wraps around in 32 bits rather than overflow.
int Grown(int start, int growth, int fromLevel, int level) {
    // The growth counts from `fromLevel`, which itself yields `start`: start 100, growth 20 and
    // fromLevel 11 give 140 at level 13. Widening comes before the subtraction and the product, so
    // only the final cast can wrap.
    return static_cast<int>(start + int64_t{growth} * (int64_t{level} - fromLevel));
}

} // namespace

void CharacterConfigInfo::AddCharacterConfig(const TDCharacterConfig& row) {
    // Compares addresses, not contents, so two rows with the same text both stay in the draw. The
    // rows must outlive this list.
    if (std::ranges::count(m_tDCharacterConfigs, &row) == 0) m_tDCharacterConfigs.push_back(&row);
}

std::string CharacterConfigInfo::GetRandomDesc() const {
    // The table makes a group only when it has a row to put in, so a group found there has
    // something to pick from.
    return Random::Pick(m_tDCharacterConfigs)->desc;
}

std::string TDCharacterConfigTable::GetRandomDesc(CharacterQuality quality) {
    if (const CharacterConfigInfo* info = characterConfigInfoDic.Find(quality)) return info->GetRandomDesc();
    Log::w("Currently not included");
    return {};
}

void TDCharacterConfigTable::CompleteRowAdd(const Row& row) {
    const auto quality = ParseEnum<CharacterQuality>(row.quality, LetterCase::Ignore);
    // The test comes before the subscript, which would otherwise make a group for a value that is
    // no quality.
    if (IsEnumMember(quality)) characterConfigInfoDic[quality].AddCharacterConfig(row);
}

UnlockContentConfigInfo::UnlockContentConfigInfo(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '|');
    // "LearnKongfu|2" gives 2; "EquipArmor" has a single part and keeps the 0.
    if (parts.size() == 2) Count = ParseInt(parts[1]);
    UnlockContent = EnumUtil::ConvertStringToEnum<Game::UnlockContent>(parts[0]);
}

CharacterStageInfoItem::CharacterStageInfoItem(const TDCharacterStageConfig& row, Game::CharacterQuality quality)
    : Stage(row.stage),
      CharacterQuality(quality),
      FromLevel(row.fromLevel),
      ToLevel(row.toLevel),
      BaseAtk(ParseFloat(row.baseAtk)),
      GrowAtk(row.growAtk),
      UnlockContentInfo(row.unlockContent),
      StartExp(row.startExp),
      GrowExp(row.growExp) {}

void CharacterStageInfo::AddCharacterStageInfo(const TDCharacterStageConfig& row, CharacterQuality quality) {
    if (!m_CharacterStageInfoItems.Contains(row.stage)) m_CharacterStageInfoItems.Add(row.stage, {row, quality});
}

const CharacterStageInfoItem* CharacterStageInfo::GetUnlockContent(int level) const {
    // Where ranges share a level, the earlier row answers: with 1 to 10 followed by 10 to 20,
    // level 10 belongs to the first. A level in a gap gets null.
    for (const auto& [stage, item] : m_CharacterStageInfoItems)
        if (item.FromLevel <= level && level <= item.ToLevel) return &item;
    return nullptr;
}

const CharacterStageInfoItem* TDCharacterStageConfigTable::GetStageInfo(CharacterQuality quality, int stage) {
    const CharacterStageInfo* stages = stageInfoDic.Find(quality);
    return stages ? stages->GetCharacterStageInfoItem(stage) : nullptr;
}

const CharacterStageInfoItem* TDCharacterStageConfigTable::GetUnlockContent(CharacterQuality quality, int level) {
    const CharacterStageInfo* stages = stageInfoDic.Find(quality);
    return stages ? stages->GetUnlockContent(level) : nullptr;
}

int TDCharacterStageConfigTable::GetStage(CharacterQuality quality, int level) {
    const CharacterStageInfoItem* item = GetUnlockContent(quality, level);
    return item ? item->Stage : -1;
}

float TDCharacterStageConfigTable::GetAtk(CharacterQuality quality, int stage, int level) {
    const CharacterStageInfoItem* item = GetStageInfo(quality, stage);
    // Only the growth is computed in integers, so the base keeps its fraction: base 12.5, growth 3
    // and fromLevel 11 give 18.5 at level 13. The level isn't held to the stage's range, so the
    // caller must pass a matching pair.
    return item ? item->BaseAtk + static_cast<float>(Grown(0, item->GrowAtk, item->FromLevel, level)) : -1;
}

int TDCharacterStageConfigTable::GetExpLevelUpNeed(CharacterQuality quality, int stage, int level) {
    const CharacterStageInfoItem* item = GetStageInfo(quality, stage);
    return item ? Grown(item->StartExp, item->GrowExp, item->FromLevel, level) : -1;
}

const UnlockContentConfigInfo* TDCharacterStageConfigTable::GetUnlockForStage(CharacterQuality quality, int stage) {
    const CharacterStageInfoItem* item = GetStageInfo(quality, stage);
    return item ? &item->UnlockContentInfo : nullptr;
}

int TDCharacterStageConfigTable::GetUnlockConfigInfo(UnlockContent unlockContent, int index) {
    if (const CharacterStageInfo* stages = stageInfoDic.Find(CharacterQuality::Good)) {
        // Both the content and the number must match, so a content written without a number is
        // found with index 0.
        for (const auto& [stage, item] : stages->GetCharacterStageInfoItems())
            if (item.IsHaveUnlockContentInfo(unlockContent, index)) return item.FromLevel;
    }
    return -1;
}

void TDCharacterStageConfigTable::CompleteRowAdd(const Row& row) {
    const auto quality = EnumUtil::ConvertStringToEnum<CharacterQuality>(row.quality);
    stageInfoDic[quality].AddCharacterStageInfo(row, quality);
}

} // namespace Moxhaven::Game
