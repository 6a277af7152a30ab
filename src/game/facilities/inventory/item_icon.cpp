/*
 * Pictures an item in a pair of images, leaving scrolls to RewardIcon and giving anything else one
 * sprite.
 */
#include "game/facilities/inventory/item_icon.h"

#include "engine/ui/image.h"
#include "framework/ui/panels/abstract_page.h"
#include "game/facilities/inventory/items.h"
#include "game/tasks/rewards/reward_icon.h"

namespace Moxhaven::Game {

void ShowItemIcon(AbstractPage& panel, const ItemBase& item, Image& icon, Image& emblem) {
    if (const auto* scroll = item.ToSubType<KungfuItem>())
        return RewardIcon::ShowScroll(panel, scroll->KungfuType, icon, emblem);
    // The same images may have shown a scroll before, whose emblem would otherwise stay.
    emblem.SetActive(false);
    icon.SetSprite(panel.FindSprite(item.GetIconName()));
}

} // namespace Moxhaven::Game
