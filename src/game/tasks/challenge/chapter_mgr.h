#pragma once

#include "engine/scene/node.h"
#include "game/model/mgr.h"
#include "game/tables/chapter_tables.h"

namespace Moxhaven::Game {

struct ChapterDbItem;

/// The player's way through the clan challenges: which chapters are open, and which level of each comes next.
class ChapterMgr : public Component, public IMgr {
    COMPONENT(ChapterMgr, Component)

public:
    void OnInit() override { InitData(); }

    /// Starts the chapter's record, unless there is one.
    void AddNewCheckpoint(int chapterId);
    /// Only the chapter's next level can be passed. The game is saved at once.
    void PassCheckpoint(int chapterId, int levelId);
    bool JudgeChapterIsUnlock(int chapterId) const;

    /// How many levels are passed; -1 for a chapter without a record.
    int GetLevelProgressNumber(int clanId) const;
    /// The id of the level to fight next; -1 for a chapter without a record.
    int GetLevelProgressLevelID(int clanId) const;

    // What the tables say.
    std::vector<const ChapterConfigInfo*> GetAllChapterInfo() const;
    const ChapterConfigInfo* GetChapterInfo(int chapterId) const;
    int GetChapterNumber(int chapter) const;
    const LevelConfigInfo* GetChapterFirstLevelInfo(int chapter) const;
    const ChapterInfo::Levels* GetAllLevelConfigInfo(int chapterID) const;
    const LevelConfigInfo* GetLevelInfo(int chapterId, int levelId) const;

private:
    void InitData();

    /// The very records of the save.
    OrderedMap<int, std::shared_ptr<ChapterDbItem>> ChapterInfoDic;
};

} // namespace Moxhaven::Game
