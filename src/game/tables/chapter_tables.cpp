/*
 * Parses chapter and level rows into typed records and looks them up. Level rows are grouped by
 * chapter in a ChapterInfo, which keeps them by level id and also serves them by position. The
 * static lookups of TDLevelConfigTable find the chapter first and then hand the question to it,
 * with a fallback for an unknown chapter. PrepareReward works on a copy, so the stored rewards
 * stay the same from one settlement to the next.
 */
#include "game/tables/chapter_tables.h"

#include "base/console.h"
#include "base/numbers.h"
#include "base/text.h"
#include "game/model/enum_util.h"

namespace Moxhaven::Game {

namespace {

ChapterUnlockPrecondition ParsePrecondition(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '_');
    // Leaves both fields at -1, which marks a chapter open from the start.
    if (parts[0] == "Null") return {};
    if (parts.size() < 3) throw ParseError(text, "a chapter's precondition");
    // The leading word is not read: "word_2_5" asks for 5 levels of chapter 2.
    return {ParseInt(parts[1]), ParseInt(parts[2])};
}

/// A malformed reward costs the level the rest of its rewards, but not the table its other rows.
std::vector<RewardEntry> AnalysisRewards(std::string_view text) {
    // Declared outside the try, so the rewards read before a malformed one are still returned.
    std::vector<RewardEntry> rewards;
    try {
        for (const std::string& item : Split(text, ';'))
            if (const std::optional<RewardEntry> reward = RewardEntry::Parse(item)) rewards.push_back(*reward);
    } catch (const ParseError& failure) {
        Console::Error(Concat("AnalysisRewards error: ", failure.what()));
    }
    return rewards;
}

} // namespace

void TDChapterConfigTable::CompleteRowAdd(const Row& row) {
    if (chapterConfigInfoDic.Contains(row.chapter)) return;
    const auto clan = EnumUtil::ConvertStringToEnum<ClanType>(row.clanType);
    // The empty braces are battleName, which these rows do not carry.
    chapterConfigInfoDic.Add(row.chapter, {row.chapter, row.desc, {}, ParsePrecondition(row.unlockPrecondition), clan});
}

LevelConfigInfo::LevelConfigInfo(const TDLevelConfig& row)
    : chapterId(row.chapter),
      level(row.level),
      desc(row.desc),
      battleName(row.battleName),
      enemyHeadIcon(row.enemyHeadIcon),
      recommendAtkValue(ParseLong(row.recommendAtkValue)),
      levelRewardList(AnalysisRewards(row.reward)) {
    // Semicolons part the enemies and bars the fields of one: "a|b;c|d" makes two entries of two
    // fields each.
    for (const std::string& group : Split(row.enemies, ';')) enemiesList.emplace_back(Split(group, '|'));
}

int LevelConfigInfo::GetExpRoleReward() const {
    // Takes the first such reward only; a later one of the same type is not added to it.
    const auto found = std::ranges::find(levelRewardList, RewardItemType::Exp_Role, &RewardEntry::type);
    return found == levelRewardList.end() ? 0 : found->count;
}

std::vector<RewardEntry> LevelConfigInfo::PrepareReward(const std::vector<int>& fighterIds) const {
    std::vector<RewardEntry> rewards = levelRewardList;
    std::erase_if(rewards, [](const RewardEntry& reward) { return reward.IsExperience(); });
    // Walks backwards, so the last experience reward comes first after the plain ones. With item,
    // A and B, where A and B are experience, fighters 1 and 2 get: item, B for 1, B for 2, A for
    // 1, A for 2. Without fighters no experience is left.
    for (auto reward = levelRewardList.rbegin(); reward != levelRewardList.rend(); ++reward) {
        if (!reward->IsExperience()) continue;
        for (const int id : fighterIds) rewards.push_back({reward->type, id, reward->count});
    }
    return rewards;
}

void ChapterInfo::AddLevelConfig(const TDLevelConfig& row) {
    // The check comes before the row is parsed, so a repeated level neither replaces the first nor
    // logs reward errors again.
    if (!m_AllCheckpoint.Contains(row.level)) m_AllCheckpoint.Add(row.level, LevelConfigInfo(row));
}

const LevelConfigInfo* ChapterInfo::GetLevelConfigInfo(int index) const {
    // The bounds must be tested first, since stepping an iterator past the end is undefined.
    return index >= 0 && index < GetNumber() ? &std::next(m_AllCheckpoint.begin(), index)->second : nullptr;
}

int ChapterInfo::GetLevelId(int index) const {
    if (const LevelConfigInfo* info = GetLevelConfigInfo(index)) return info->level;
    Log::e("GetLevelId index out of range: {0}", index);
    return -1;
}

const std::vector<EnemyConfig>* ChapterInfo::GetAllEnemies(int levelId) const {
    const LevelConfigInfo* info = m_AllCheckpoint.Find(levelId);
    return info ? &info->enemiesList : nullptr;
}

const ChapterInfo::Levels* TDLevelConfigTable::GetAllLevelConfigInfo(int chapterID) {
    const ChapterInfo* chapter = m_AllChapter.Find(chapterID);
    return chapter ? &chapter->GetAllLevelConfigInfo() : nullptr;
}

int TDLevelConfigTable::GetChapterNumber(int chapterID) {
    const ChapterInfo* chapter = m_AllChapter.Find(chapterID);
    return chapter ? chapter->GetNumber() : 1;
}

const LevelConfigInfo* TDLevelConfigTable::GetFirstLevelInfo(int chapterID) {
    const ChapterInfo* chapter = m_AllChapter.Find(chapterID);
    return chapter ? chapter->GetLevelConfigInfo(0) : nullptr;
}

const LevelConfigInfo* TDLevelConfigTable::GetLevelConfigInfo(int chapterId, int levelId) {
    const ChapterInfo::Levels* levels = GetAllLevelConfigInfo(chapterId);
    // Null stands for an unknown chapter as well as an unknown level.
    return levels ? levels->Find(levelId) : nullptr;
}

int TDLevelConfigTable::GetLevelId(int chapter, int index) {
    const ChapterInfo* levels = m_AllChapter.Find(chapter);
    // An unknown chapter gives -1 without the log entry that a bad index leaves.
    return levels ? levels->GetLevelId(index) : -1;
}

const std::vector<EnemyConfig>* TDLevelConfigTable::GetCheckpointAllEnemies(int chapterId, int levelId) {
    const ChapterInfo* chapter = m_AllChapter.Find(chapterId);
    return chapter ? chapter->GetAllEnemies(levelId) : nullptr;
}

} // namespace Moxhaven::Game
