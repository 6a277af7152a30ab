#pragma once

#include "engine/render/sprite.h"

#include <vector>

/// Where a sprite is opaque, read once from its page in cells of a few texels, and kept without the page.
class OpacityMask {
public:
    /// Opaque only where it lies in a run of `across` or more opaque texels of its row, so that a thinner part, as a
    /// pole, is not.
    OpacityMask(const Sprite& sprite, const Bitmap& page, int across = 1);

    /// Whether it is more opaque than not at a point given as (0,0) bottom left to (1,1) top right of the sprite.
    bool OpaqueAt(Vec2 fraction) const;

private:
    int m_Columns = 0, m_Rows = 0;
    std::vector<bool> m_Opaque; ///< Row by row from the top.
};
