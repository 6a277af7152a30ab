// What shows over the head of a busy disciple. Both come from pools.
#pragma once

#include "engine/scene/node.h"
#include "game/model/facility_types.h"

class SpriteRenderer;

namespace Moxhaven::Game {

/// Says where the disciple is bound.
class CharacterWorkTip : public Component {
    COMPONENT(CharacterWorkTip, Component)

public:
    void OnGotoFacilityWork(FacilityType type) const { Show(IconOf(type)); }
    void OnGotoCollectObj(CollectedObjType type) const { Show(IconOf(type)); }

private:
    Node* IconOf(FacilityType type) const;
    Node* IconOf(CollectedObjType type) const;
    /// And hides the others.
    void Show(const Node* icon) const;

    Ref<Node> m_BaicohuIcon, m_FishIcon, m_FlowerIcon, m_ForgeHouseIcon, m_KitchenIcon, m_LobbyIcon, m_RockIcon,
        m_TreeIcon, m_WareHouseIcon, m_WellIcon;

    FIELDS(m_BaicohuIcon, m_FishIcon, m_FlowerIcon, m_ForgeHouseIcon, m_KitchenIcon, m_LobbyIcon, m_RockIcon,
           m_TreeIcon, m_WareHouseIcon, m_WellIcon)
};

class CharacterWorkProgressBar : public Component {
    COMPONENT(CharacterWorkProgressBar, Component)

public:
    /// From 0 to 1.
    void SetPercent(float percent) const;

private:
    Ref<SpriteRenderer> m_ProgressBar;

    FIELDS(m_ProgressBar)
};

} // namespace Moxhaven::Game
