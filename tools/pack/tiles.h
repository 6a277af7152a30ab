// Cuts a baked painting into tiles, so that the card holds only those on screen.
#pragma once

#include "sprite_sheet.h"

namespace Pack {

/// Puts each sprite with `data-cut` in place of its tiles: `Name_Column_Row`, counted from the top left, each with the
/// painting's pivot and a picture of its own pixels, so that the tiles show it without a seam.
void CutIntoTiles(std::vector<SheetSprite>& sprites, const BakeCache& cache);

} // namespace Pack
