#pragma once

#include "engine/render/sprite.h"

#include <vector>

/// Where a sprite is opaque, read once from its page in cells of a few texels, and kept without the page.
class OpacityMask {
public:
    /// Where a row is opaque across fewer than `across` texels, only where it is clear `rise` texels above: so that a
    /// pole, opaque on above, is not, while the thin tip of something is.
    OpacityMask(const Sprite& sprite, const Bitmap& page, int across = 1, int rise = 0);

    /// Whether it is more opaque than not at a point given as (0,0) bottom left to (1,1) top right of the sprite.
    bool OpaqueAt(Vec2 fraction) const;

private:
    int m_Columns = 0, m_Rows = 0;
    std::vector<bool> m_Opaque; ///< Row by row from the top.
};
