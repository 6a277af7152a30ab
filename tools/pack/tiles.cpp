/*
 * Replaces each sprite that has a cut with a grid of smaller sprites cropped from its baked
 * picture. Joins picks the lines where tiles meet, Cut widens each part across them, and Tile
 * works out the part's box; the crops are then made in parallel and cached. The sprites must be
 * baked first, since both the crop and its cache key start from the painting's `picture`.
 */
#include "tiles.h"

#include "engine/render/bitmap.h"
#include "jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace Pack {
namespace {

/// Tiles start and end on whole blocks of this many pixels of the painting, so that their smaller levels down to the
/// eighth are the painting's, and each reaches this far under its neighbours, which hides the edge of its filtering.
constexpr int kBlock = 8;

/// Where the tiles along one side meet, in pixels.
std::vector<int> Joins(int pixels, int count, const std::string& place) {
    std::vector<int> joins;
    for (int i = 0; i <= count; ++i) {
        // Inner joins are rounded to the nearest block, while the last is the exact side, so that
        // no pixels are lost: 100 pixels in 3 tiles give 0, 32, 64 and 100.
        joins.push_back(i == count ? pixels : (pixels * i / count + kBlock / 2) / kBlock * kBlock);
        if (i > 0 && joins[i] - joins[i - 1] < 2 * kBlock)
            throw Mistake(place, fmt::format("data-cut leaves tiles under {} pixels wide", 2 * kBlock));
    }
    return joins;
}

SheetSprite Tile(const SheetSprite& painting, const PixelRect& part, int column, int row) {
    SheetSprite tile = painting;
    tile.name = fmt::format("{}_{}_{}", painting.name, column, row);
    // The copy would otherwise carry the painting's cut and count as still to be divided.
    tile.cut = {1, 1};
    // Pixels are turned back into design units, still measured from the painting's pivot: x = -50
    // at scale 2, with a part that starts at pixel 24, gives -38.
    tile.x = painting.x + static_cast<float>(part.x) / painting.scale;
    tile.y = painting.y + static_cast<float>(part.y) / painting.scale;
    tile.width = static_cast<float>(part.width) / painting.scale;
    tile.height = static_cast<float>(part.height) / painting.scale;
    tile.pixelWidth = part.width;
    tile.pixelHeight = part.height;
    tile.slice = {};
    tile.svg.clear();
    return tile;
}

std::vector<SheetSprite> Cut(const SheetSprite& painting, const BakeCache& cache) {
    const std::vector<int> columns = Joins(painting.pixelWidth, painting.cut[0], painting.place);
    const std::vector<int> rows = Joins(painting.pixelHeight, painting.cut[1], painting.place);
    std::vector<SheetSprite> tiles;
    std::vector<PixelRect> parts;
    for (int row = 0; row < painting.cut[1]; ++row)
        for (int column = 0; column < painting.cut[0]; ++column) {
            // A part reaches one block past its joins but stops at the painting's edge: between
            // joins 32 and 64 of 100 pixels it runs from 24 to 72.
            const int left = std::max(0, columns[column] - kBlock), top = std::max(0, rows[row] - kBlock);
            const int right = std::min(painting.pixelWidth, columns[column + 1] + kBlock);
            const int bottom = std::min(painting.pixelHeight, rows[row + 1] + kBlock);
            // `parts` and `tiles` grow together, so that one index serves both in the jobs below.
            parts.push_back({left, top, right - left, bottom - top});
            tiles.push_back(Tile(painting, parts.back(), column, row));
        }
    std::optional<Bitmap> whole; // Decoded only when a tile is not in the cache yet.
    std::mutex decoding;
    InParallel(tiles.size(), [&](size_t index) {
        const PixelRect& part = parts[index];
        const std::string recipe = fmt::format("tile {} {} {} {} {}", painting.picture.filename().string(), part.x,
                                               part.y, part.width, part.height);
        tiles[index].picture = cache.Get(recipe, ".png", [&](const Path& output) {
            {
                // The first job to get here decodes the painting for the others, which wait.
                // `whole` is not assigned again after that, so the cropping and encoding can run
                // outside the lock, side by side.
                const std::lock_guard lock(decoding);
                if (!whole) whole = Bitmap::Decode(Files::Read(painting.picture));
            }
            Files::WriteSafely(output, whole->Crop(part).EncodePng());
        });
    });
    return tiles;
}

} // namespace

void CutIntoTiles(std::vector<SheetSprite>& sprites, const BakeCache& cache) {
    std::vector<SheetSprite> kept;
    for (SheetSprite& sprite : sprites) {
        // Order is kept: an uncut sprite moves over as it is, and tiles take their painting's
        // place row by row.
        if (sprite.cut == std::array{1, 1}) {
            kept.push_back(std::move(sprite));
            continue;
        }
        for (SheetSprite& tile : Cut(sprite, cache)) kept.push_back(std::move(tile));
    }
    sprites = std::move(kept);
}

} // namespace Pack
