#pragma once

#include "engine/ui/widgets.h"
#include "game/model/character_types.h"
#include "game/model/item_types.h"

namespace Moxhaven::Game {

class ItemBase;

/// A medicine that the party may take along. A tap that is not refused sends `OnSendHerbEvent` {chosen, the stack}.
class HerbalMedicineItem : public Component {
    COMPONENT(HerbalMedicineItem, Component)

public:
    void OnInit(HerbType herb);

private:
    bool IsUnlocked() const;
    void RefreshPanelInfo() const;
    void OnClick();

    Ref<Image> m_HerbHead, m_State;
    Ref<Text> m_HerbName, m_Number;
    Ref<Node> m_Lock;
    Ref<Button> m_Btn;

    int m_HerbItemID = 0;
    /// Null when the warehouse has none.
    std::shared_ptr<ItemBase> m_HerbItem;
    bool m_IsSelected = false;

    FIELDS(m_HerbHead, m_State, m_HerbName, m_Number, m_Lock, m_Btn)
};

} // namespace Moxhaven::Game
