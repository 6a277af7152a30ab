#pragma once

#include "engine/ui/widgets.h"
#include "game/disciples/record/character_item.h"

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {

/// The weapon or the armour in a disciple's details. A tap chooses another; its button buys the next class.
class EquipmentPlace : public Component {
    COMPONENT(EquipmentPlace, Component)

public:
    /// `onUpgraded` redraws whatever else shows the force or the stock.
    void Init(CharacterItemPtr disciple, AbstractPage& panel, Action onUpgraded);
    void Refresh() const;

private:
    CharaceterEquipment& piece() const { return m_Disciple->characeterEquipmentData.PieceOf(m_Type); }
    bool isUnlocked() const { return m_Disciple->characeterEquipmentData.IsUnlocked(m_Type); }
    void ShowTexts() const;
    void ShowUpgradeCost() const;
    void Choose() const;
    void Intensify() const;

    PropType m_Type = PropType::Arms;
    Ref<Text> m_NameValue, m_ClassValue, m_SkillValue, m_IntensifyValue;
    Ref<Image> m_Img, m_IntensifyImg;
    Ref<Node> m_Lock, m_Plus, m_Hint, m_Intensify;
    Ref<Button> m_Btn, m_IntensifyBtn;

    CharacterItemPtr m_Disciple;
    Ref<AbstractPage> m_Panel;
    Action m_OnUpgraded;

    FIELDS(m_Type, m_NameValue, m_ClassValue, m_SkillValue, m_IntensifyValue, m_Img, m_IntensifyImg, m_Lock, m_Plus,
           m_Hint, m_Intensify, m_Btn, m_IntensifyBtn)
};

} // namespace Moxhaven::Game
