#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/facilities/inventory/items.h"
#include "game/model/choosing/follow_button.h"

namespace Moxhaven::Game {

class CharacterItem;

/// One stack in the equipment chooser. A tap sends `OnSelectedEquipEvent` {selected, the stack, its anchor}.
class WearableLearningItem : public Component {
    COMPONENT(WearableLearningItem, Component)

public:
    void OnInit(ItemPtr stack, SpritePtr icon);
    /// Lets go of its selection unless it shows `itemBase`.
    void IsSame(const ItemBase& itemBase);

private:
    void OnTap();

    Ref<Text> m_EquipName, m_Number, m_Class;
    Ref<Image> m_EquipHead;
    /// The selection's mark, and where the confirm button goes.
    Ref<Node> m_State, m_Pos;
    Ref<Button> m_SelectedBtn;
    ItemPtr m_ItemBase;

    FIELDS(m_EquipName, m_Number, m_Class, m_EquipHead, m_State, m_Pos, m_SelectedBtn)
};

/// Puts a weapon or an armour from the inventory on a disciple. Opened with {`PropType`, the disciple}.
class WearableLearningPanel : public AbstractPopup {
    COMPONENT(WearableLearningPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void CreateWearableLearningItem(const ItemPtr& itemBase);
    void HandleAddListenerEvevt(int key, const Args& param);
    void Equip();

    Ref<Text> m_Title;
    Ref<FollowButton> m_ArrangeBtn;
    Ref<Node> m_WearableLearningTra, m_WearableLearningItem, m_EmptyNote;
    std::vector<Ref<WearableLearningItem>> m_WearableLearningItemDic;
    ItemPtr m_SelectedItemBase;
    std::shared_ptr<CharacterItem> m_CurDisciple;

    FIELDS(m_Title, m_ArrangeBtn, m_WearableLearningTra, m_WearableLearningItem, m_EmptyNote)
};

} // namespace Moxhaven::Game
