#pragma once

#include "engine/ui/widgets.h"
#include "game/facilities/inventory/items.h"
#include "game/model/choosing/cell_chooser.h"

namespace Moxhaven::Game {

class CharacterItem;

/// One stack in the equipment chooser. A tap sends `OnSelectedEquipEvent` {whether to tick it, the stack, its anchor}.
class WearableLearningItem : public Component {
    COMPONENT(WearableLearningItem, Component)

public:
    void OnInit(ItemPtr stack, SpritePtr icon);
    /// Ticks it when `chosen` is its own stack.
    void ShowChoice(const ItemBase* chosen) const { m_State->SetActive(chosen == m_ItemBase.get()); }

private:
    void OnTap() const;

    Ref<Text> m_EquipName, m_Number, m_Class;
    Ref<Image> m_EquipHead;
    /// The selection's mark, and where the confirm button goes.
    Ref<Node> m_State, m_Pos;
    Ref<Button> m_SelectedBtn;
    ItemPtr m_ItemBase;

    FIELDS(m_EquipName, m_Number, m_Class, m_EquipHead, m_State, m_Pos, m_SelectedBtn)
};

/// Puts a weapon or an armour from the inventory on a disciple. Opened with {`PropType`, the disciple}.
class WearableLearningPanel : public CellChooser<WearableLearningItem, ItemBase> {
    COMPONENT(WearableLearningPanel, CellChooser<WearableLearningItem, ItemBase>)

public:
    WearableLearningPanel() : Super(EventID::OnSelectedEquipEvent) {}

private:
    void OnPanelOpen(const Args& args) override;
    void CreateWearableLearningItem(const ItemPtr& itemBase);
    bool Confirm(const ItemPtr& chosen) override;

    Ref<Text> m_Title;
    Ref<Node> m_WearableLearningTra, m_WearableLearningItem, m_EmptyNote;
    std::shared_ptr<CharacterItem> m_CurDisciple;

    FIELDS(m_Title, m_WearableLearningTra, m_WearableLearningItem, m_EmptyNote)
};

} // namespace Moxhaven::Game
