/*
 * Draws the sprites of one sheet on a single SVG page and has rsvg-convert turn that into the
 * output picture. WritePreview reads the sheet, drops the sprites not asked for and bakes the
 * rest; ContactSheet then places what Cell draws, in rows from left to right. The page only refers
 * to the baked pictures by file name, so it can be put together only after BakeSprites has filled
 * in their paths.
 */
#include "preview.h"

#include "base/text.h"
#include "jobs.h"
#include "sprite_sheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pack {
namespace {

constexpr float kPageWidth = 1800, kGap = 12, kLabelHeight = 20, kLetterWidth = 7.4f;

/// The nearest folder above the sheet that is called "art"; else the sheet's own.
Path ArtFolderOf(const Path& sheet) {
    const Path own = absolute(sheet).parent_path();
    // The absolute path is walked up until only the root is left, where has_relative_path turns
    // false and ends the loop.
    for (Path folder = own; folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "art") return folder;
    return own;
}

/// The picture with its box, its slice lines, a dot on its pivot and its name below.
std::string Cell(const SheetSprite& sprite, float zoom) {
    const float width = sprite.width * zoom, height = sprite.height * zoom;
    // The pivot is the origin of the box's coordinates, so inside the cell it lies at minus x and
    // minus y: a box that starts at x = -10 has its dot at 20 when the zoom is 2.
    std::string cell = fmt::format(R"(<image href="{0}" width="{1}" height="{2}" preserveAspectRatio="none"/>)"
                                   R"(<rect width="{1}" height="{2}" fill="none" stroke="#0002"/>)"
                                   R"(<circle cx="{3}" cy="{4}" r="1.5" fill="#f0f"/><text y="{5}">{6}</text>)",
                                   sprite.picture.filename().string(), width, height, -sprite.x * zoom,
                                   -sprite.y * zoom, height + 14, sprite.name);
    if (const auto [left, top, right, bottom] = sprite.slice; left + top + right + bottom > 0)
        cell += fmt::format(R"(<path d="M{2} 0V{1}M0 {3}H{0}M{4} 0V{1}M0 {5}H{0}" stroke="#f0f6"/>)", width, height,
                            left * zoom, top * zoom, width - right * zoom, height - bottom * zoom);
    return cell;
}

std::string ContactSheet(const std::vector<SheetSprite>& sprites, const PreviewOptions& options) {
    std::string cells;
    float x = kGap, y = kGap, right = 0, bottom = 0;
    for (const SheetSprite& sprite : sprites) {
        // A sprite whose longer side would not fit between the page's two outer gaps is shown
        // smaller: 1000 units at zoom 2 get 1776 / 1000 = 1.776 instead.
        const float zoom = std::min(options.zoom, (kPageWidth - 2 * kGap) / std::max(sprite.width, sprite.height));
        const float width = std::max(sprite.width * zoom, kLetterWidth * static_cast<float>(sprite.name.size()));
        // `bottom` already lies below the tallest cell so far, with its label and gap, so the new
        // row starts there.
        if (x + width > kPageWidth) {
            x = kGap;
            y = bottom;
        }
        cells += fmt::format(R"svg(<g transform="translate({:.0f} {:.0f})">{}</g>)svg", x, y, Cell(sprite, zoom));
        x += width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + sprite.height * zoom + kLabelHeight + kGap);
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" font-size="14" )"
                       R"(font-family="LXGW WenKai"><rect width="100%" height="100%" fill="{}"/>{}</svg>)",
                       right, bottom, options.background, cells);
}

} // namespace

void WritePreview(const Path& sheet, const Path& output, const PreviewOptions& options, const BakeCache& cache) {
    ArtLibrary library(ArtFolderOf(sheet));
    std::vector<SheetSprite> sprites = ReadSheet(library, sheet);
    // Filtering comes before baking, so that only the sprites shown cost a bake.
    std::erase_if(sprites, [&](const SheetSprite& sprite) {
        const auto inName = [&](const std::string& part) { return Contains(sprite.name, part); };
        return !options.only.empty() && std::none_of(options.only.begin(), options.only.end(), inName);
    });
    if (sprites.empty()) throw Mistake(sheet, "no sprites to show");
    BakeSprites(sprites, cache);

    // rsvg-convert reads pictures only from its input's own folder, so the page is kept beside them.
    const std::string page = ContactSheet(sprites, options);
    const Path input = cache.Get(page, ".svg", [&](const Path& file) { Files::WriteSafely(file, page); });
    RunProgram({"rsvg-convert", input, "-o", output});
}

} // namespace Pack
