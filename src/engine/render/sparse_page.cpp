#include "engine/render/sparse_page.h"

#include "engine/render/page_bands.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int DownToBlock(int texels) {
    return texels / SparsePage::kBlock * SparsePage::kBlock;
}

int UpToBlock(int texels) {
    return DownToBlock(texels + SparsePage::kBlock - 1);
}

/// A cell of the page and where it goes in the stand-in.
struct Move {
    PixelRect from;
    int x, y;
};

Bitmap Gather(std::string_view png, int width, int height, const std::vector<Move>& moves) {
    std::vector<PixelRect> parts;
    for (const Move& move : moves) parts.push_back(move.from);
    const Bitmap page = PageBands::DecodeParts(png, parts);
    Bitmap picture(width, height);
    for (const auto& [from, x, y] : moves)
        for (int row = 0; row < from.height; ++row)
            std::copy_n(&page.At(from.x, from.y + row), from.width, &picture.At(x, y + row));
    return picture;
}

} // namespace

SparsePage::SparsePage(int width, int height)
    : m_Width(width),
      m_Height(height),
      m_Owner(static_cast<size_t>(UpToBlock(width) / kBlock) * (UpToBlock(height) / kBlock), -1) {}

void SparsePage::Add(const PixelRect& sprite) {
    const int left = std::max(0, DownToBlock(sprite.x - kGutter)), top = std::max(0, DownToBlock(sprite.y - kGutter));
    const PixelRect cell{left, top, std::min(UpToBlock(sprite.x + sprite.width + kGutter), m_Width) - left,
                         std::min(UpToBlock(sprite.y + sprite.height + kGutter), m_Height) - top};
    if (cell.width <= 0 || cell.height <= 0) return;
    const int columns = UpToBlock(m_Width) / kBlock;
    const auto owner = [&](int x, int y) -> std::int16_t& {
        return m_Owner[static_cast<size_t>(y / kBlock) * columns + x / kBlock];
    };
    const std::int16_t there = owner(cell.x, cell.y);
    if (there >= 0) {
        const PixelRect& other = m_Cells[there].rect;
        const bool same =
            other.x == cell.x && other.y == cell.y && other.width == cell.width && other.height == cell.height;
        m_Crossed |= !same;
        return;
    }
    if (m_Cells.size() >= static_cast<size_t>(std::numeric_limits<std::int16_t>::max())) {
        m_Crossed = true;
        return;
    }
    const auto index = static_cast<std::int16_t>(m_Cells.size());
    for (int y = cell.y; y < cell.y + cell.height; y += kBlock)
        for (int x = cell.x; x < cell.x + cell.width; x += kBlock) {
            m_Crossed |= owner(x, y) >= 0;
            owner(x, y) = index;
        }
    m_Cells.push_back({cell});
}

int SparsePage::CellAt(float u, float v) const {
    const int x = static_cast<int>(std::floor(u * static_cast<float>(m_Width)));
    const int y = static_cast<int>(std::floor(v * static_cast<float>(m_Height)));
    const int columns = UpToBlock(m_Width) / kBlock, rows = UpToBlock(m_Height) / kBlock;
    if (x < 0 || y < 0 || x / kBlock >= columns || y / kBlock >= rows) return -1;
    return m_Owner[static_cast<size_t>(y / kBlock) * columns + x / kBlock];
}

bool SparsePage::Want(const DrawList& list, const DrawList::Batch& batch, double now) {
    if (m_Crossed) return false;
    for (const int index : batch.indices) {
        const DrawList::PackedVertex& vertex = list.vertices()[batch.firstVertex + index];
        const int cell = CellAt(vertex.u, vertex.v);
        if (cell < 0) return false;
        m_Cells[cell].lastDrawn = now;
        m_Lacking |= !m_Cells[cell].held;
    }
    return true;
}

const TexturePtr& SparsePage::StandIn(const Texture::Source& page, double now, double idleSeconds) {
    if (m_Lacking || !m_StandIn || now - m_LastDrawn >= idleSeconds) Pack(page, now, idleSeconds);
    m_LastDrawn = now;
    return m_StandIn;
}

/// Shelves from the top, the tallest cells first, at the page's width.
void SparsePage::Pack(const Texture::Source& page, double now, double idleSeconds) {
    std::vector<Cell*> kept;
    for (Cell& cell : m_Cells) {
        cell.held = now - cell.lastDrawn < idleSeconds;
        if (cell.held) kept.push_back(&cell);
    }
    std::ranges::stable_sort(kept, [](const Cell* a, const Cell* b) { return a->rect.height > b->rect.height; });
    std::vector<Move> moves;
    int x = 0, y = 0, height = kBlock;
    for (Cell* cell : kept) {
        if (x + cell->rect.width > m_Width) x = 0, y = height;
        cell->x = x;
        cell->y = y;
        moves.push_back({cell->rect, x, y});
        x += cell->rect.width;
        height = std::max(height, y + cell->rect.height);
    }
    const int width = m_Width;
    m_StandIn = std::make_shared<Texture>(width, height, page, [width, height, moves](std::string_view png) {
        return Gather(png, width, height, moves);
    });
    m_Lacking = false;
}

void SparsePage::Remap(const DrawList& list, const DrawList::Batch& batch,
                       std::vector<DrawList::PackedVertex>& to) const {
    const double width = m_StandIn->width(), height = m_StandIn->height();
    for (const int index : batch.indices) {
        const DrawList::PackedVertex& from = list.vertices()[batch.firstVertex + index];
        const Cell& cell = m_Cells[CellAt(from.u, from.v)];
        DrawList::PackedVertex& moved = to[batch.firstVertex + index];
        moved.u = static_cast<float>((from.u * static_cast<double>(m_Width) - cell.rect.x + cell.x) / width);
        moved.v = static_cast<float>((from.v * static_cast<double>(m_Height) - cell.rect.y + cell.y) / height);
    }
}
