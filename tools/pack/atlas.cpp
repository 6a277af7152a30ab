/*
 * Packs sprites into pages and writes each page with its sprites into the atlas's bundle. AddArt
 * groups the baked sprites by atlas, lets LayOut place each group, bakes the pages in parallel and
 * only then adds them, in a fixed order. LayOut sets a page's size and placements, Bake fills in
 * its file, and AddPage reads both. Placements point into AddArt's vector of sprites, which must
 * not grow once they are made.
 */
#include "atlas.h"

#include "engine/render/bitmap.h"
#include "engine/render/page_bands.h"
#include "jobs.h"
#include "sprite_sheet.h"
#include "tiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Pack {
namespace {

constexpr int kPageSize = 4096;
/// A sprite's edge pixels are repeated this far, and cells start on multiples of twice that, so
/// that neighbours stay apart down to the smallest mipmap.
constexpr int kBleed = 4;
/// A larger sprite gets a texture of its own, which is in memory only while it is in use.
constexpr int kMaxSharedArea = 512 * 512;
constexpr int kJpegQuality = 90;

struct Placement {
    const SheetSprite* sprite;
    int x, y;
};

struct Page {
    std::string atlas;
    AssetKind kind = AssetKind::AtlasPage;
    int width = 0, height = 0;
    std::vector<Placement> placements;
    std::string file;
};

// Adds the bleed on both sides and rounds up to a multiple of 8: 100 pixels need 108 and get (100
// + 15) / 8 * 8 = 112.
int CellSize(int pixels) {
    return (pixels + 4 * kBleed - 1) / (2 * kBleed) * (2 * kBleed);
}

// Area alone is not enough: a strip 5000 pixels long and 10 wide is small but fits on no page. The
// longest side that fits is 4088, whose cell is 4096.
bool StandsAlone(const SheetSprite& sprite) {
    return sprite.pixelWidth * sprite.pixelHeight > kMaxSharedArea ||
           CellSize(std::max(sprite.pixelWidth, sprite.pixelHeight)) > kPageSize;
}

/// Fills shelves from the top, the tallest sprites first.
void LayOut(const std::string& atlas, std::vector<const SheetSprite*> sprites, std::vector<Page>& pages) {
    // Tallest first means that the first sprite of a shelf sets its height. Equal heights keep
    // their order, so the same sprites in the same order give the same page and the same recipe in
    // Bake.
    std::stable_sort(sprites.begin(), sprites.end(), [](auto* a, auto* b) { return a->pixelHeight > b->pixelHeight; });
    const Page blank{atlas, AssetKind::AtlasPage, 0, 0, {}, {}};
    Page page = blank;
    int x = 0, y = 0;
    for (const SheetSprite* sprite : sprites) {
        if (StandsAlone(*sprite)) {
            pages.push_back({atlas, AssetKind::Picture, sprite->pixelWidth, sprite->pixelHeight, {{sprite, 0, 0}}, {}});
            continue;
        }
        const int width = CellSize(sprite->pixelWidth), height = CellSize(sprite->pixelHeight);
        if (x + width > kPageSize) {
            x = 0;
            y = page.height;
        }
        // Heights only fall, so this can be true only for the first sprite of a shelf, and no
        // shelf is split over two pages.
        if (y + height > kPageSize) {
            pages.push_back(std::exchange(page, blank));
            x = y = 0;
        }
        page.placements.push_back({sprite, x + kBleed, y + kBleed});
        x += width;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
    if (!page.placements.empty()) pages.push_back(std::move(page));
}

std::string EncodeAtlasPage(const Page& page) {
    Bitmap sheet(page.width, page.height);
    for (const auto& [sprite, left, top] : page.placements) {
        const Bitmap picture = Bitmap::Decode(Files::Read(sprite->picture));
        // Coordinates outside the picture are clamped to its nearest edge pixel, which fills the
        // bleed.
        for (int y = -kBleed; y < picture.height + kBleed; ++y)
            for (int x = -kBleed; x < picture.width + kBleed; ++x)
                sheet.At(left + x, top + y) =
                    picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
    return PageBands::Encode(sheet);
}

std::string EncodePicture(const SheetSprite& sprite) {
    std::string png = Files::Read(sprite.picture);
    const Bitmap picture = Bitmap::Decode(png);
    // Filters leave rounding errors in the alpha of a painting that is meant to be opaque.
    const bool opaque = std::all_of(picture.pixels.begin(), picture.pixels.end(), [](Pixel p) { return p.a >= 250; });
    // JPEG has no alpha, so a single pixel below 250 keeps the whole picture in its original
    // bytes.
    return opaque ? picture.EncodeJpeg(kJpegQuality) : png;
}

void Bake(Page& page, const BakeCache& cache) {
    // The recipe knows pictures by file name only, so a name has to change with its pixels. The
    // two kinds of page cannot be confused: a picture alone lies at 0 0, a shared one at 4 4 or
    // beyond.
    std::string recipe = fmt::format("page {} {} {} {} {} {}\n", page.width, page.height, kBleed, kJpegQuality,
                                     PageBands::kRows, PageBands::kColumns);
    for (const auto& [sprite, x, y] : page.placements)
        recipe += fmt::format("{} {} {}\n", sprite->picture.filename().string(), x, y);
    page.file = Files::Read(cache.Get(recipe, ".page", [&](const Path& output) {
        const bool alone = page.kind == AssetKind::Picture;
        Files::WriteSafely(output, alone ? EncodePicture(*page.placements[0].sprite) : EncodeAtlasPage(page));
    }));
}

void AddPage(const Page& page, Bundle& bundle) {
    // The bundle grows with each page, so its size gives every page of the atlas a different name,
    // which the sprites below refer to.
    const std::string texture = fmt::format("{}#{}", page.atlas, bundle.size());
    bundle.push_back({page.kind, texture, "art", fmt::format("{} {}\n", page.width, page.height) + page.file});
    for (const auto& [sprite, x, y] : page.placements) {
        // The pivot is where the point 0 0 lies, as a fraction of the sprite counted from the left
        // and the bottom: x -50 and y -80 in a sprite of 100 by 80 give 0.5 and 0.
        const float pivotX = -sprite->x / sprite->width, pivotY = 1 + sprite->y / sprite->height;
        bundle.push_back(
            {AssetKind::Sprite, sprite->name, sprite->place,
             fmt::format("{}\n{} {} {} {} {} {} {} {} {}", texture, x, y, sprite->pixelWidth, sprite->pixelHeight,
                         sprite->width, sprite->height, pivotX, pivotY, fmt::join(sprite->slice, " "))});
    }
}

} // namespace

void AddArt(const Path& artFolder, const BakeCache& cache, Bundles& bundles) {
    ArtLibrary library(artFolder);
    std::vector<SheetSprite> sprites;
    for (const Path& sheet : FilesUnder(artFolder, ".svg"))
        for (SheetSprite& sprite : ReadSheet(library, sheet)) sprites.push_back(std::move(sprite));
    BakeSprites(sprites, cache);
    CutIntoTiles(sprites, cache);

    std::map<std::string, std::vector<const SheetSprite*>> atlases;
    std::map<std::string, std::string> sets;
    for (const SheetSprite& sprite : sprites) {
        atlases[sprite.atlas].push_back(&sprite);
        // Variants are packed like the rest but not listed in the set.
        const bool isVariant = sprite.name.find('@') != std::string::npos;
        if (!isVariant) sets[sprite.set] += sprite.name + "\n";
    }

    std::vector<Page> pages;
    for (const auto& [atlas, members] : atlases) LayOut(atlas, members, pages);
    InParallel(pages.size(), [&](size_t index) { Bake(pages[index], cache); });

    for (const Page& page : pages) AddPage(page, bundles["art/" + page.atlas]);
    for (const auto& [set, names] : sets)
        bundles["art/sprite_sets"].push_back({AssetKind::SpriteSet, set, "art", names});
}

} // namespace Pack
