/*
 * Turns the marked elements of an SVG sheet into sprites, each with an SVG document of its own,
 * and renders these to PNG. ReadSheet goes through the root's children; Variants expands an
 * element's `data-each` into lists of substitutions, and ReadSprite reads and checks the settings
 * once for each list. BakeSprites has to come after that, as it uses the finished `svg` both as
 * the cache key and as the input of rsvg-convert. Mistakes carry the element's place in the sheet.
 */
#include "sprite_sheet.h"

#include "jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

namespace Pack {
namespace {

/// The largest texture that every graphics driver takes.
constexpr int kMaxPixels = 4096;

/// "a: 1 2; b,c: x,y" gives {a=1, b=x, c=y} and {a=2, b=x, c=y}.
std::vector<Substitutions> Variants(const std::string& each, const std::string& place) {
    // Starts with one empty variant, so that an element without `data-each` still gives one sprite
    // and the first group has something to multiply.
    std::vector<Substitutions> variants(1);
    for (const std::string& group : Split(each, ';')) {
        if (Words(group).empty()) continue;
        const size_t colon = group.find(':');
        if (colon == std::string::npos || Words(group.substr(colon + 1)).empty())
            throw Mistake(place, "data-each wants 'name: value value', not '" + group + "'");
        const auto names = Words(group.substr(0, colon), ", \t\n");

        std::vector<Substitutions> product;
        // Each group multiplies the variants so far, and the earlier groups change slowest: "a: 1
        // 2; b: x y" gives 1 x, 1 y, 2 x, 2 y.
        for (const Substitutions& earlier : variants) {
            for (const std::string& tuple : Words(group.substr(colon + 1))) {
                const auto values = Split(tuple, ',');
                if (values.size() != names.size())
                    throw Mistake(place, fmt::format("data-each: '{}' must have {} values", tuple, names.size()));
                Substitutions& variant = product.emplace_back(earlier);
                for (size_t i = 0; i < names.size(); ++i) variant.emplace_back("{" + names[i] + "}", values[i]);
            }
        }
        variants = std::move(product);
    }
    return variants;
}

template <size_t Count>
std::array<float, Count> Numbers(const std::string& text, std::string_view attribute, const std::string& place) {
    const auto words = Words(text);
    std::array<float, Count> numbers{};
    bool valid = words.size() == Count;
    for (size_t i = 0; valid && i < Count; ++i) {
        const char* end = words[i].data() + words[i].size();
        // The number must use up the whole word, so "2px" is refused although it starts with a
        // number.
        valid = std::from_chars(words[i].data(), end, numbers[i]).ptr == end;
    }
    if (!valid) throw Mistake(place, fmt::format("{} wants {} number(s), not '{}'", attribute, Count, text));
    return numbers;
}

SheetSprite ReadSprite(const ArtLibrary::File& file, pugi::xml_node element, const Substitutions& variant) {
    const auto setting = [&](const char* name, const std::string& fallback) {
        // The element's own attribute wins, then its parent's, then the fallback. Placeholders are
        // filled in last, so a setting shared by the whole sheet may hold them too.
        const char* ofSheet = element.parent().attribute(name).as_string(fallback.c_str());
        return Substitute(element.attribute(name).as_string(ofSheet), variant);
    };

    SheetSprite sprite;
    sprite.place = file.source.Place(element);
    sprite.name = setting("data-sprite", "");
    // A brace left in the name means a placeholder that `data-each` gave no value for.
    if (sprite.name.empty() || sprite.name.find_first_of("{}\t\n") != std::string::npos)
        throw Mistake(sprite.place, "'" + sprite.name + "' is not a sprite name");
    sprite.set = setting("data-set", file.name);
    sprite.atlas = setting("data-atlas", sprite.set);
    sprite.scale = Numbers<1>(setting("data-scale", "2"), "data-scale", sprite.place)[0];
    sprite.slice = Numbers<4>(setting("data-slice", "0 0 0 0"), "data-slice", sprite.place);
    const auto cut = Numbers<2>(setting("data-cut", "1 1"), "data-cut", sprite.place);
    if (cut[0] < 1 || cut[1] < 1 || cut[0] != std::floor(cut[0]) || cut[1] != std::floor(cut[1]))
        throw Mistake(sprite.place, "data-cut wants whole numbers of columns and rows");
    sprite.cut = {static_cast<int>(cut[0]), static_cast<int>(cut[1])};

    // The fallback holds no numbers, so a sprite with no `data-box` on itself or its parent is
    // refused here.
    const auto box = Numbers<4>(setting("data-box", ""), "data-box", sprite.place);
    sprite.x = box[0];
    sprite.y = box[1];
    sprite.width = box[2];
    sprite.height = box[3];
    // Pictures have whole pixels: a width of 10.3 at scale 2 makes 21, not 20.6. The
    // preserveAspectRatio="none" that ReadSheet writes stretches the drawing by this small
    // difference, so that it still fills the picture.
    sprite.pixelWidth = static_cast<int>(std::lround(sprite.width * sprite.scale));
    sprite.pixelHeight = static_cast<int>(std::lround(sprite.height * sprite.scale));

    const auto [shortSide, longSide] = std::minmax(sprite.pixelWidth, sprite.pixelHeight);
    // The lower limit also catches a box whose width or height is zero or negative.
    if (shortSide < 1 || longSide > kMaxPixels)
        throw Mistake(sprite.place, fmt::format("{} would be {}x{} pixels; a side may be 1 to {}", sprite.name,
                                                sprite.pixelWidth, sprite.pixelHeight, kMaxPixels));
    if (sprite.slice[0] + sprite.slice[2] > sprite.width || sprite.slice[1] + sprite.slice[3] > sprite.height)
        throw Mistake(sprite.place, "data-slice is larger than the box");
    return sprite;
}

} // namespace

std::vector<SheetSprite> ReadSheet(ArtLibrary& library, const Path& sheet) {
    const ArtLibrary::File& file = library.Open(sheet);
    std::vector<SheetSprite> sprites;
    // Only direct children of the root are looked at, so the parent that ReadSprite takes shared
    // settings from is the root element.
    for (const pugi::xml_node element : file.document.document_element().children()) {
        if (!element.attribute("data-sprite")) continue;
        for (const Substitutions& variant :
             Variants(element.attribute("data-each").value(), file.source.Place(element))) {
            SheetSprite sprite = ReadSprite(file, element, variant);
            sprite.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                     R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                                     sprite.pixelWidth, sprite.pixelHeight, sprite.x, sprite.y, sprite.width,
                                     sprite.height, library.Extract(file, element, variant));
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

void BakeSprites(std::vector<SheetSprite>& sprites, const BakeCache& cache) {
    InParallel(sprites.size(), [&](size_t index) {
        // Each job writes only to its own element of the vector, so the jobs need no lock here.
        SheetSprite& sprite = sprites[index];
        sprite.picture = cache.Get(sprite.svg, ".png", [&](const Path& output) {
            const Path input = output.parent_path() / "sprite.svg";
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before rsvg-convert reads it.
            std::ofstream(input) << sprite.svg;
            try {
                RunProgram({"rsvg-convert", input, "-o", output});
            } catch (const std::runtime_error& error) {
                throw Mistake(sprite.place, error.what());
            }
        });
    });
}

} // namespace Pack
