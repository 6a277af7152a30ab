#pragma once

#include "game/model/game_namespace.h"

class Image;

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {

class ItemBase;

/// Pictures an item with the sprites of `panel`. A scroll is the cover of its grade in `icon` under its `emblem`,
/// which anything else hides.
void ShowItemIcon(AbstractPage& panel, const ItemBase& item, Image& icon, Image& emblem);

} // namespace Moxhaven::Game
