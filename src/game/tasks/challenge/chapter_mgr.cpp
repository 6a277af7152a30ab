/*
 * Keeps a dictionary of chapter records whose pointers are shared with the player's save, so a
 * change to a record is a change to the save. The dictionary is filled on init and grows when a
 * chapter is started. Passing a level updates its record, marks the save dirty, announces the
 * success and writes the game out. The other queries about chapters and levels read the static
 * tables.
 */
#include "game/tasks/challenge/chapter_mgr.h"

#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

void ChapterMgr::InitData() {
    // Null entries are skipped, and of two records for one chapter the first in the list wins.
    for (const auto& item : Player().chapterDataList)
        if (item && !ChapterInfoDic.Contains(item->chapter)) ChapterInfoDic.Add(item->chapter, item);
}

void ChapterMgr::AddNewCheckpoint(int chapterId) {
    PlayerData& player = Player();
    player.AddNewCheckpoint(chapterId);
    if (ChapterInfoDic.Contains(chapterId)) return;
    const auto item = player.GetChapterDbItem(chapterId);
    if (!item) return Log::e("Chapter item not found");
    ChapterInfoDic.Add(chapterId, item);
}

void ChapterMgr::PassCheckpoint(int chapterId, int levelId) {
    const auto item = ChapterInfoDic.ValueOr(chapterId);
    // OnLevelPassed() decides; after a refusal there is no event and no save.
    if (!item || !item->OnLevelPassed(levelId)) return;
    Player().SetDataDirty();
    EventSystem::S().Send(EventID::OnChanllengeSuccess, levelId);
    GameDataMgr::S().Save();
}

// With a precondition of {2, 5}, five levels of chapter 2 must be passed. If chapter 2 has no
// record its progress is -1, which falls short even of {2, 0}.
bool ChapterMgr::JudgeChapterIsUnlock(int chapterId) const {
    const auto [chapter, levels] = TDChapterConfigTable::chapterConfigInfoDic.At(chapterId).unlockPrecondition;
    return chapter == -1 || GetLevelProgressNumber(chapter) >= levels;
}

int ChapterMgr::GetLevelProgressNumber(int clanId) const {
    const auto item = ChapterInfoDic.ValueOr(clanId);
    return item ? item->number : -1;
}

int ChapterMgr::GetLevelProgressLevelID(int clanId) const {
    const auto item = ChapterInfoDic.ValueOr(clanId);
    return item ? item->level : -1;
}

std::vector<const ChapterConfigInfo*> ChapterMgr::GetAllChapterInfo() const {
    std::vector<const ChapterConfigInfo*> chapters;
    // Bound by reference, as the pointers handed out must point into the table and not at a copy
    // in the loop.
    for (const auto& [id, chapter] : TDChapterConfigTable::chapterConfigInfoDic) chapters.push_back(&chapter);
    return chapters;
}

const ChapterConfigInfo* ChapterMgr::GetChapterInfo(int chapterId) const {
    return TDChapterConfigTable::GetChapterConfigInfo(chapterId);
}

int ChapterMgr::GetChapterNumber(int chapter) const {
    return TDLevelConfigTable::GetChapterNumber(chapter);
}

const LevelConfigInfo* ChapterMgr::GetChapterFirstLevelInfo(int chapter) const {
    return TDLevelConfigTable::GetFirstLevelInfo(chapter);
}

const ChapterInfo::Levels* ChapterMgr::GetAllLevelConfigInfo(int chapterID) const {
    return TDLevelConfigTable::GetAllLevelConfigInfo(chapterID);
}

const LevelConfigInfo* ChapterMgr::GetLevelInfo(int chapterId, int levelId) const {
    return TDLevelConfigTable::GetLevelConfigInfo(chapterId, levelId);
}

} // namespace Moxhaven::Game
