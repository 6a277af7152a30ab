/*
 * Maps a destination to one icon and leaves that icon as its parent's sole active child, while the
 * progress bar passes its fraction straight to a sprite.
 */
#include "game/disciples/world/head_widgets.h"

#include "engine/render/sprite_renderer.h"

namespace Moxhaven::Game {

Node* CharacterWorkTip::IconOf(FacilityType type) const {
    switch (type) {
    case FacilityType::Warehouse: return m_WareHouseIcon;
    case FacilityType::Kitchen: return m_KitchenIcon;
    case FacilityType::ForgeHouse: return m_ForgeHouseIcon;
    case FacilityType::Baicaohu: return m_BaicohuIcon;
    // Any other facility falls back to the lobby icon, so a tip is never blank.
    default: return m_LobbyIcon;
    }
}

Node* CharacterWorkTip::IconOf(CollectedObjType type) const {
    using enum CollectedObjType;
    switch (type) {
    case Fish: return m_FishIcon;
    case WuWood:
    case SilverWood: return m_TreeIcon;
    case QingRock:
    case CloudRock:
    case Iron: return m_RockIcon;
    case Vine:
    case Ganoderma: return m_FlowerIcon;
    case Well: return m_WellIcon;
    default: return m_LobbyIcon;
    }
}

void CharacterWorkTip::Show(const Node* icon) const {
    // Switches off every sibling too, so a pooled tip drops its previous icon; this relies on all
    // icons sharing one parent.
    for (const Ref<Node>& each : icon->parent()->Children()) each->SetActive(each == icon);
}

void CharacterWorkProgressBar::SetPercent(float percent) const {
    // Not clamped here, so callers must keep to the range.
    m_ProgressBar->fill = percent;
}

} // namespace Moxhaven::Game
