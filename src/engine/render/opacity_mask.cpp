#include "engine/render/opacity_mask.h"

namespace {

/// Each pixel, so that a figure's feet fall on the edge of a roof as drawn: a coarser mask, along a roof's edge, hides
/// feet in plain sight and shows feet under the roof.
constexpr int kCell = 1;

} // namespace

OpacityMask::OpacityMask(const Sprite& sprite, const Bitmap& page, int across, int rise)
    : m_Columns((sprite.rect.width + kCell - 1) / kCell),
      m_Rows((sprite.rect.height + kCell - 1) / kCell),
      m_Opaque(static_cast<size_t>(m_Columns) * m_Rows) {
    const auto at = [&](int row, int column) {
        const int x = std::min(column * kCell + kCell / 2, sprite.rect.width - 1);
        const int y = std::min(row * kCell + kCell / 2, sprite.rect.height - 1);
        return row >= 0 && page.At(sprite.rect.x + x, sprite.rect.y + y).a > 127;
    };
    const int riseCells = (rise + kCell - 1) / kCell;
    for (int row = 0; row < m_Rows; ++row) {
        const auto opaque = m_Opaque.begin() + static_cast<ptrdiff_t>(row) * m_Columns;
        // Each run of opaque cells in the row: a narrower one only where it is clear above.
        for (int column = 0, run = 0; column <= m_Columns; ++column) {
            if (column < m_Columns && at(row, column)) {
                ++run;
                continue;
            }
            for (int each = column - run; each < column; ++each)
                opaque[each] = run * kCell >= across || riseCells == 0 || !at(row - riseCells, each);
            run = 0;
        }
    }
}

bool OpacityMask::OpaqueAt(Vec2 fraction) const {
    if (fraction.x < 0 || fraction.x > 1 || fraction.y < 0 || fraction.y > 1 || m_Opaque.empty()) return false;
    const int column = std::min(static_cast<int>(fraction.x * static_cast<float>(m_Columns)), m_Columns - 1);
    const int row = std::min(static_cast<int>((1 - fraction.y) * static_cast<float>(m_Rows)), m_Rows - 1);
    return m_Opaque[static_cast<size_t>(row) * m_Columns + column];
}
