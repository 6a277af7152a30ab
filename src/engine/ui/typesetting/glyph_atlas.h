#pragma once

#include "base/geometry.h"
#include "engine/render/texture.h"

#include <unordered_map>

struct Glyph {
    Rect bounds; ///< In pixels from the pen on the baseline, y up. Empty for a blank.
    Vec2 uvBottomLeft, uvTopRight;
};

/// Glyphs drawn at exactly the size they have on the screen, gathered in one texture as they are asked for.
class GlyphAtlas {
public:
    static GlyphAtlas& S();

    /// `spread` fattens the glyph by that many pixels all round; an outline is a fat glyph behind a thin one.
    Glyph Get(char32_t character, int pixelSize, float spread);
    /// Holds every glyph handed out since it last changed. A full texture is replaced, not cleared, so texts
    /// that were built on it stay good.
    const TexturePtr& texture() const { return m_Texture; }

private:
    GlyphAtlas() { StartTexture(); }

    void StartTexture();
    PixelRect Reserve(int width, int height);

    TexturePtr m_Texture;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    PixelRect m_Shelf; ///< The used part of the row being filled.
};
