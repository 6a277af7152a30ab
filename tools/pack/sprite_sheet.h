// Reads the sprites that an SVG sheet declares, and bakes each into a picture of its own.
#pragma once

#include "art_library.h"
#include "bake_cache.h"

#include <array>

namespace Pack {

struct SheetSprite {
    std::string name;
    std::string set;
    std::string atlas;
    /// Where it is declared, for messages.
    std::string place;

    /// The box, in design pixels from the pivot, y down.
    float x = 0, y = 0, width = 0, height = 0;
    /// Nine-slice borders in design pixels: left, top, right, bottom.
    std::array<float, 4> slice{};
    float scale = 2;
    /// Columns and rows of tiles that it is cut into once baked; 1 by 1 leaves it whole.
    std::array<int, 2> cut{1, 1};
    int pixelWidth = 0, pixelHeight = 0;

    /// A whole SVG document that draws just this sprite.
    std::string svg;
    /// The baked PNG.
    Path picture;
};

std::vector<SheetSprite> ReadSheet(ArtLibrary& library, const Path& sheet);

/// Fills in each sprite's `picture`.
void BakeSprites(std::vector<SheetSprite>& sprites, const BakeCache& cache);

} // namespace Pack
