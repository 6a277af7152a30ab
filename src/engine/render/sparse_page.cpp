#include "engine/render/sparse_page.h"

#include "engine/render/page_bands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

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
    std::vector<PixelRect> parts(moves.size());
    std::ranges::transform(moves, parts.begin(), &Move::from);
    const std::vector<Bitmap> cells = PageBands::ReadParts(png, width, parts);
    Bitmap picture(width, height);
    for (size_t i = 0; i < moves.size(); ++i) picture.Paste(cells[i], moves[i].x, moves[i].y);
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
    const auto cellOf = [&](int index) {
        const DrawList::PackedVertex& vertex = list.vertices()[batch.firstVertex + index];
        return CellAt(vertex.u, vertex.v);
    };
    // The stand-in keeps no two cells side by side, so a triangle whose corners lie in two of them needs the page.
    const auto& indices = batch.indices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const int cell = cellOf(indices[i]);
        const auto inCell = [&](size_t corner) { return corner >= indices.size() || cellOf(indices[corner]) == cell; };
        if (m_Crossed || cell < 0 || !inCell(i + 1) || !inCell(i + 2)) return false;
    }
    for (const int index : indices) {
        Cell& cell = m_Cells[cellOf(index)];
        cell.lastDrawn = now;
        m_Lacking |= !cell.held;
    }
    return true;
}

const TexturePtr& SparsePage::StandIn(const Texture::Source& page, double now, double idleSeconds) {
    const bool stale = !m_StandIn || now - m_LastDrawn >= idleSeconds;
    m_LastDrawn = now;
    // Each batch of the frame asks, and the cells that came in for the first stay to be taken.
    if (!stale && !m_Lacking) return m_StandIn;
    m_Incoming.clear();
    if (stale || MostlyIdle(now, idleSeconds) || !Grow(page, now)) Pack(page, now, idleSeconds);
    m_Lacking = false;
    if (m_Incoming.empty()) m_Reading = {};
    return m_StandIn;
}

std::vector<SparsePage::Patch> SparsePage::TakePatches() {
    const std::vector<PixelRect> incoming = std::exchange(m_Incoming, {});
    if (incoming.empty() || !m_Reading.valid()) return {};
    std::vector<std::vector<Bitmap>> read;
    try {
        read = m_Reading.get();
    } catch (const std::exception&) {
        return {};
    }
    std::vector<Patch> patches;
    for (size_t i = 0; i < incoming.size(); ++i) patches.push_back({std::move(read[i]), incoming[i].x, incoming[i].y});
    return patches;
}

/// Whether `StandIn` will take in the cells wanted that it lacks below the others.
bool SparsePage::WillGrow(double now, double idleSeconds) const {
    return m_StandIn && now - m_LastDrawn < idleSeconds && m_Lacking && !MostlyIdle(now, idleSeconds);
}

void SparsePage::ReadAhead(const Texture::Source& page, double now, double idleSeconds, CardLevels levels) {
    m_CardLevels = std::move(levels);
    if (!WillGrow(now, idleSeconds)) return;
    std::vector<PixelRect> parts;
    for (const Cell* cell : Lacking(now)) parts.push_back(cell->rect);
    StartReading(page, parts);
}

/// The cells wanted now that the stand-in lacks, the tallest first.
std::vector<SparsePage::Cell*> SparsePage::Lacking(double now) {
    std::vector<Cell*> lacking;
    for (Cell& cell : m_Cells)
        if (!cell.held && cell.lastDrawn == now) lacking.push_back(&cell);
    std::ranges::stable_sort(lacking, [](const Cell* a, const Cell* b) { return a->rect.height > b->rect.height; });
    return lacking;
}

/// Starts reading the pixels of `parts` on a thread, the page's file among them, where they are not read ahead already.
/// Where the page cannot be had, `TakePatches` gives none, and the stand-in sent whole reports what is wrong.
void SparsePage::StartReading(const Texture::Source& page, const std::vector<PixelRect>& parts) {
    const auto same = [](const PixelRect& a, const PixelRect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    if (m_Reading.valid() && std::ranges::equal(parts, m_ReadingParts, same)) return;
    m_ReadingParts = parts;
    m_Reading = std::async(std::launch::async, [page, width = m_Width, parts, make = m_CardLevels] {
        std::vector<std::vector<Bitmap>> cells;
        for (Bitmap& cell : PageBands::ReadParts(page(), width, parts)) {
            cells.emplace_back();
            if (make)
                cells.back() = make(std::move(cell));
            else
                cells.back().push_back(std::move(cell));
        }
        return cells;
    });
}

/// The cells held that have not been drawn for `idleSeconds` take more room than the others: as the frame waits for
/// new cells anyway, it packs them all again.
bool SparsePage::MostlyIdle(double now, double idleSeconds) const {
    size_t idle = 0, drawn = 0;
    for (const Cell& cell : m_Cells)
        if (cell.held)
            (now - cell.lastDrawn < idleSeconds ? drawn : idle) +=
                static_cast<size_t>(cell.rect.width) * cell.rect.height;
    return idle > drawn;
}

/// The tallest cells first, at the page's width, with a quarter more room below.
void SparsePage::Pack(const Texture::Source& page, double now, double idleSeconds) {
    std::vector<Cell*> kept;
    for (Cell& cell : m_Cells) {
        cell.held = now - cell.lastDrawn < idleSeconds;
        if (cell.held) kept.push_back(&cell);
    }
    std::ranges::stable_sort(kept, [](const Cell* a, const Cell* b) { return a->rect.height > b->rect.height; });
    m_Skyline.assign(static_cast<size_t>(m_Width / kBlock), 0);
    m_Bottom = 0;
    for (Cell* cell : kept) Place(*cell);
    if (m_Bottom > m_Height) {
        // Packed worse than the page itself, the cells keep their own places, and the room is full.
        for (Cell* cell : kept) cell->x = cell->rect.x, cell->y = cell->rect.y;
        m_Bottom = m_Height;
        std::ranges::fill(m_Skyline, m_Bottom);
    }
    MakeStandIn(page, Roomier(m_Bottom / 4));
}

/// The stand-in's height for `more` room below the cells placed, never above the page's.
int SparsePage::Roomier(int more) const {
    return std::max(m_Bottom, std::min(UpToBlock(std::max(m_Bottom + more, kBlock)), m_Height));
}

/// Places the cells wanted now that it lacks below the others, growing by half where they do not fit, and starts
/// reading them alone from the page; false when they do not fit below its height.
bool SparsePage::Grow(const Texture::Source& page, double now) {
    const std::vector<Cell*> lacking = Lacking(now);
    for (Cell* cell : lacking) Place(*cell);
    if (m_Bottom > m_Height) return false; // Packed again, they may fit the page's height.
    // It grows in steps that get longer, so that it is seldom made again.
    const int height = m_Bottom > m_StandIn->height() ? Roomier(m_Bottom / 2) : m_StandIn->height();
    std::vector<PixelRect> parts(lacking.size());
    std::ranges::transform(lacking, parts.begin(), [](const Cell* cell) { return cell->rect; });
    StartReading(page, parts);
    for (Cell* cell : lacking) {
        cell->held = true;
        m_Incoming.push_back({cell->x, cell->y, cell->rect.width, cell->rect.height});
    }
    MakeStandIn(page, height);
    return true;
}

/// Where the cell lies highest on what is placed already, leftmost among equals.
void SparsePage::Place(Cell& cell) {
    // A cell as wide as a page whose width is no whole number of blocks spans every column.
    const size_t columns = std::min(static_cast<size_t>(UpToBlock(cell.rect.width) / kBlock), m_Skyline.size());
    size_t best = 0;
    int bestTop = std::numeric_limits<int>::max();
    for (size_t x = 0; x + columns <= m_Skyline.size(); ++x) {
        const int top = *std::max_element(m_Skyline.begin() + x, m_Skyline.begin() + x + columns);
        if (top < bestTop) best = x, bestTop = top;
    }
    cell.x = static_cast<int>(best) * kBlock;
    cell.y = bestTop;
    std::fill_n(m_Skyline.begin() + best, columns, bestTop + cell.rect.height);
    m_Bottom = std::max(m_Bottom, bestTop + cell.rect.height);
}

void SparsePage::MakeStandIn(const Texture::Source& page, int height) {
    std::vector<Move> moves;
    for (const Cell& cell : m_Cells)
        if (cell.held) moves.push_back({cell.rect, cell.x, cell.y});
    const int width = m_Width;
    m_StandIn = std::make_shared<Texture>(width, height, page, [width, height, moves](std::string_view png) {
        return Gather(png, width, height, moves);
    });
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
