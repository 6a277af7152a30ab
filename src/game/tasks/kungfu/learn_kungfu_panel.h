#pragma once

#include "engine/ui/widgets.h"
#include "game/model/choosing/cell_chooser.h"

namespace Moxhaven::Game {

class CharacterItem;
class KungfuItem;

/// A stack of scrolls. A tap sends `OnSelectedKungfuEvent` {whether to tick it, stack, anchor}.
class LearnKungfuItem : public Component {
    COMPONENT(LearnKungfuItem, Component)

public:
    void OnInit(std::shared_ptr<KungfuItem> scrolls, AbstractPage& panel);
    /// Ticks it when `chosen` is its own stack.
    void ShowChoice(const KungfuItem* chosen) const { m_State->SetActive(chosen == m_KungfuItem.get()); }

private:
    void OnClick() const;

    Ref<Text> m_EquipName, m_Number;
    Ref<Image> m_EquipBg, m_EquipNameBg;
    Ref<Node> m_State, m_Pos;
    Ref<Button> m_SelectedBtn;
    std::shared_ptr<KungfuItem> m_KungfuItem;

    FIELDS(m_EquipName, m_Number, m_EquipBg, m_EquipNameBg, m_State, m_Pos, m_SelectedBtn)
};

extern template class CellChooser<LearnKungfuItem, KungfuItem>;

/// Spends one of the inventory's scrolls on an open slot. Its arguments are {disciple, slot index}.
class LearnKungfuPanel : public CellChooser<LearnKungfuItem, KungfuItem> {
    COMPONENT(LearnKungfuPanel, CellChooser<LearnKungfuItem, KungfuItem>)

public:
    LearnKungfuPanel() : Super(EventID::OnSelectedKungfuEvent) {}

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    bool Confirm(const std::shared_ptr<KungfuItem>& scrolls) override;

    Ref<Node> m_SelectedList, m_Kungfu, m_NoScrolls;

    std::shared_ptr<CharacterItem> m_CharacterItem;
    int m_CurIndex = 0;

    FIELDS(m_SelectedList, m_Kungfu, m_NoScrolls)
};

} // namespace Moxhaven::Game
