// A disciple as an entry of a list.
#pragma once

#include "engine/ui/widgets.h"
#include "game/disciples/record/character_item.h"
#include "game/model/item_icom.h"

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {

/// A name and a level. A tap reports the record.
class DiscipleItem : public Component, public ItemICom {
    COMPONENT(DiscipleItem, Component)

public:
    void OnInit(const Arg& record, Action action, const Args& args) override;
    void SetButtonEvent(Delegate<void(const Arg&)> onTap) override;

    const CharacterItemPtr& record() const { return m_CurCharacter; }
    /// -1 without a record.
    int GetCurDiscipleId() const { return m_CurCharacter ? m_CurCharacter->id : -1; }
    void DestroySelf() const { node().DestroyImmediate(); }

private:
    Ref<Text> m_DiscipleLevel, m_DiscipleName;
    Ref<Button> m_DiscipleBtn;
    CharacterItemPtr m_CurCharacter;

    FIELDS(m_DiscipleLevel, m_DiscipleName, m_DiscipleBtn)
};

/// The same with a portrait, the marks of its quality, and whether it is idle. They stand two to a line.
class Disciple : public DiscipleItem {
    COMPONENT(Disciple, DiscipleItem)

public:
    void Show(const CharacterItemPtr& record, AbstractPage& panel);
    /// Draws the dividers for that place among the cells that are shown.
    void SetShowLine(int position) const;

private:
    Ref<Image> m_DiscipleLevelBg, m_DiscipleImg, m_Line, m_DiscipleSmallHead;
    Ref<Node> m_LineBottom, m_LineRightBottom, m_DiscipleState;

    FIELDS(m_DiscipleLevelBg, m_DiscipleImg, m_Line, m_DiscipleSmallHead, m_LineBottom, m_LineRightBottom,
           m_DiscipleState)
};

} // namespace Moxhaven::Game
