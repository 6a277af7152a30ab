// A rival clan's map, and the stations on its road.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/tables/chapter_tables.h"

namespace Moxhaven::Game {

NAMED_ENUM(ChallengeBtnState, Lock, Over, Battle)

/// One level's button. A tap opens the level's details.
class BtnFunc : public Component {
    COMPONENT(BtnFunc, Component)

public:
    /// `number` is the level's place in its chapter, from 0.
    void RefreshBtnInfo(ChallengeBtnState state, int number, const ChapterConfigInfo* chapterConfigInfo,
                        const LevelConfigInfo* levelConfigInfo);
    int GetIndex() const { return index; }

private:
    void WhenCreated() override;
    void OpenDetails() const;
    void Bounce();

    Ref<Text> m_Number;
    Ref<Image> m_Over, m_Battle, m_Lock;
    int index = 0;
    const ChapterConfigInfo* m_CurChapterConfigInfo = nullptr;
    const LevelConfigInfo* m_CurChapterLevelConfigInfo = nullptr;
    Tween m_TweenerBattle;

    FIELDS(m_Number, m_Over, m_Battle, m_Lock)
};

/// A clan's map. Its scroll view holds the picture, whose children are the buttons, first level first.
class ClanBase : public Component {
    COMPONENT(ClanBase, Component)

public:
    /// Does nothing unless there is exactly one button for each level.
    void SetPanelInfo(const ChapterConfigInfo& chapter, const ChapterInfo::Levels& levels);

private:
    void ScrollTo(int index) const;

    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<Button>> m_Buttons;

    FIELDS(m_ScrollRect, m_Buttons)
};

} // namespace Moxhaven::Game
