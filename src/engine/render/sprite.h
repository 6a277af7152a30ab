#pragma once

#include "base/geometry.h"
#include "engine/render/texture.h"

/// Design pixels in one unit of the world. On a canvas a design pixel is one unit.
inline constexpr float PIXELS_PER_UNIT = 64;

/// The margins of a nine-sliced picture that do not stretch, in design pixels.
struct SliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool any() const { return left + top + right + bottom > 0; }
};

/// A named piece of a texture, with the size and pivot that it was designed for.
struct Sprite {
    /// The whole of a texture, a texel to a design pixel, turning about its centre.
    static std::shared_ptr<const Sprite> FromTexture(TexturePtr texture, std::string name = {});

    /// The rectangle about the pivot in design pixels, y up.
    Rect bounds() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// The texture coordinates of a point given as (0,0) bottom left to (1,1) top right of the sprite.
    Vec2 Uv(Vec2 fraction) const;
    /// The opacity, 0 to 1, at such a point.
    float AlphaAt(Vec2 fraction) const;

    std::string name;
    TexturePtr texture;
    PixelRect rect;         ///< Where it lies in the texture.
    Vec2 size;              ///< In design pixels.
    Vec2 pivot{0.5f, 0.5f}; ///< (0,0) is the bottom left corner, (1,1) the top right.
    SliceBorders borders;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Lets a template name a sprite. The empty text is none; an unknown name throws.
void ParseField(std::string_view text, SpritePtr& value);
