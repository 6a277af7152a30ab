#include "engine/ui/typesetting/font.h"

#include "engine/assets/assets.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// Large enough that whole pixels are a fine measure.
constexpr int kMeasuringSize = 500;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face Open(const std::string& bytes) {
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize),
              TTF_CloseFont);
    if (!face) throw std::runtime_error(std::string("The font cannot be read: ") + TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The inked part of a rendered line whose pen stood at (penX, baseline).
Coverage Crop(const SDL_Surface& line, int penX, int baseline) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(line.pixels) + static_cast<std::ptrdiff_t>(y) * line.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    int left = line.w, right = 0, top = line.h, bottom = 0;
    for (int y = 0; y < line.h; ++y)
        for (int x = 0; x < line.w; ++x)
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    if (right <= left) return {};

    Coverage ink{right - left, bottom - top, left - penX, baseline - top, {}};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink.alpha.push_back(alphaAt(x, y));
    return ink;
}

} // namespace

/// Two faces over the same bytes, because changing a face's size empties its cache.
struct Font::Faces {
    std::string bytes = Assets::FontFile();
    Face measuring = Open(bytes), drawing = Open(bytes);
    int drawingSize = kMeasuringSize;
};

Font& Font::S() {
    static Font font;
    return font;
}

Font::Font() {
    if (!TTF_WasInit()) TTF_Init();
    m_Faces = std::make_shared<Faces>();
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = m_Advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_Faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Coverage Font::Rasterise(char32_t character, int pixelSize) {
    TTF_Font* face = m_Faces->drawing.get();
    if (m_Faces->drawingSize != pixelSize) {
        TTF_SetFontSize(face, pixelSize);
        m_Faces->drawingSize = pixelSize;
    }
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // The line is pushed right and down as far as the glyph would stick out of it.
    return line ? Crop(*line, std::max(0, -left), std::max(TTF_FontAscent(face), top)) : Coverage{};
}
