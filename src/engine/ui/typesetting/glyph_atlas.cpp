/*
 * Draws glyphs on demand, fattens them and packs them in rows into one square texture, remembering
 * where each one went. Get looks in the map first; on a miss it rasterises, fattens, reserves a
 * place and writes the pixels, in that order. Reserve may swap in a new texture and empty the map,
 * so the write and the new map entry have to come after it.
 */
#include "engine/ui/typesetting/glyph_atlas.h"

#include "engine/ui/typesetting/font.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextureSize = 2048;
constexpr int kSpreadSteps = 8; ///< To a pixel.

/// The glyph grown by a soft-edged disc of radius `spread`, with `border` pixels added all round.
AlphaBitmap Fatten(const Coverage& ink, float spread, int border) {
    AlphaBitmap fat(ink.width + 2 * border, ink.height + 2 * border);
    for (int dy = -border; dy <= border; ++dy)
        for (int dx = -border; dx <= border; ++dx) {
            // Coverage stands in for the distance to the edge: a pixel further away lends that much less.
            const float reach = spread - std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (reach <= -1) continue;
            for (int y = 0; y < ink.height; ++y)
                for (int x = 0; x < ink.width; ++x) {
                    const float own = ink.alpha[y * ink.width + x];
                    // With spread 1.5, full ink two pixels away has reach -0.5 and lends 127,
                    // while ink of 100 lends nothing. One pixel away, reach 0.5 turns 100 into
                    // 150. A spread of 0 leaves the glyph as it was.
                    const float lent = reach < 0 ? own + reach * 255 : own * (1 + reach);
                    std::uint8_t& alpha = fat.alpha[(y + dy + border) * fat.width + x + dx + border];
                    alpha = std::max(alpha, static_cast<std::uint8_t>(std::clamp(lent, 0.f, 255.f)));
                }
        }
    return fat;
}

} // namespace

GlyphAtlas& GlyphAtlas::S() {
    static GlyphAtlas atlas;
    return atlas;
}

Glyph GlyphAtlas::Get(char32_t character, int pixelSize, float spread) {
    const auto steps = static_cast<std::uint64_t>(std::lround(spread * kSpreadSteps));
    // Each part needs its own bits: the size and the steps must both stay below 65536.
    const std::uint64_t key = steps << 48 | static_cast<std::uint64_t>(pixelSize) << 32 | character;
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end()) return found->second;

    const Coverage ink = Font::S().Rasterise(character, pixelSize);
    if (ink.alpha.empty()) return m_Glyphs[key] = {};

    // Draw with the rounded spread, so that the result does not depend on which request came
    // first: 1.3 and 1.25 both become 10 steps and share one glyph.
    spread = static_cast<float>(steps) / kSpreadSteps;
    // The disc reaches less than spread + 1 pixels, so the outermost ring gets no ink and
    // neighbours in the texture stay apart.
    const int border = static_cast<int>(std::ceil(spread)) + 1;
    const AlphaBitmap patch = Fatten(ink, spread, border);
    const PixelRect place = Reserve(patch.width, patch.height);
    m_Texture->Write(patch, place.x, place.y);

    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Vec2 corner = point(ink.left - border, ink.top - ink.height - border),
               size = point(place.width, place.height);
    // Bitmap rows run downwards, so the glyph's bottom edge has the larger texture y.
    return m_Glyphs[key] = {{corner.x, corner.y, size.x, size.y},
                            point(place.x, place.y + place.height) / float{kTextureSize},
                            point(place.x + place.width, place.y) / float{kTextureSize}};
}

void GlyphAtlas::StartTexture() {
    m_Texture = std::make_shared<Texture>(AlphaBitmap(kTextureSize, kTextureSize));
    m_Texture->mipmaps = false;
    m_Glyphs.clear();
    m_Shelf = {};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    // The next row starts below the tallest patch of this one. If that runs past the bottom,
    // StartTexture resets the shelf and the patch lands at 0, 0.
    if (m_Shelf.width + width > kTextureSize) m_Shelf = {0, m_Shelf.y + m_Shelf.height, 0, 0};
    if (m_Shelf.y + height > kTextureSize) StartTexture();
    const PixelRect place{m_Shelf.width, m_Shelf.y, width, height};
    m_Shelf.width += width;
    m_Shelf.height = std::max(m_Shelf.height, height);
    return place;
}
