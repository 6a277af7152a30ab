/*
 * Measures and places the flowing children of a node. `Layout` gathers them and handles the
 * padding, then hands a list that is never empty to the row, column, grid or stack. Measuring
 * answers how much room is wanted for a width, and arranging repeats that reckoning for the
 * rectangle really given, so the two must agree. The vertical axis points up, so what runs from
 * top to bottom counts down from the top edge.
 */
#include "engine/ui/layout.h"

#include <numeric>

namespace {

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Filling the axis that a row or column runs along means growing.
float Growth(const UiRect& item, float Vec2::*axis) {
    // An explicit grow wins; otherwise the span along the axis is the share.
    return item.grow() > 0 ? item.grow() : item.span().*axis;
}

/// Divides among the growing items whatever the others leave of `room`.
void GrowInto(float room, const std::vector<UiRect*>& items, float Vec2::*axis, std::vector<float>& lengths) {
    float shares = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float share = Growth(*items[i], axis);
        shares += share;
        // Only items that do not grow use up room; the measured length of a growing one is
        // replaced below. With 300 of room, a fixed 60 and shares of 1 and 2, the growing ones get
        // 80 and 160.
        if (share == 0) room -= lengths[i];
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const float share = Growth(*items[i], axis); share > 0) lengths[i] = std::max(room, 0.0f) * share / shares;
    }
}

/// The greatest length that the flexible ones may keep if together they are to fit `room`.
float FairLimit(std::vector<float> flexible, float room) {
    // Shortest first, so that what a short item leaves of its share passes to the longer ones. For
    // 50, 200 and 300 in 400, the 50 fits its share of 133, the other two then have 175 each, and
    // the limit is 175.
    std::ranges::sort(flexible);
    for (std::size_t i = 0; i < flexible.size(); ++i) {
        const float share = room / static_cast<float>(flexible.size() - i);
        if (flexible[i] > share) return std::max(share, 0.0f);
        room -= flexible[i];
    }
    // All of them fit, so none has to give way.
    return kUnbounded;
}

} // namespace

std::optional<Vec2> Layout::Measure(float maxWidth) {
    const Items items = FlowingChildren();
    // The item methods rely on this: `GapsBetween` subtracts one from an unsigned count, which
    // would wrap around at zero.
    if (items.empty()) return std::nullopt;
    // Children see the width without the padding, which is then added to what they ask for.
    return MeasureItems(items, maxWidth - m_Padding.total().x) + m_Padding.total();
}

void Layout::Arrange(const Rect& rect) {
    if (const Items items = FlowingChildren(); !items.empty()) ArrangeItems(items, m_Padding.Shrink(rect));
}

Layout::Items Layout::FlowingChildren() const {
    Items items;
    for (const auto& child : node().children()) {
        UiRect* rect = child->activeSelf() ? child->PeekComponent<UiRect>() : nullptr;
        if (rect && rect->flows()) items.push_back(rect);
    }
    return items;
}

std::vector<float> Row::ShareWidth(const Items& items, float width) const {
    const float room = width - GapsBetween(items.size());
    float flexibleRoom = room;
    std::vector<float> widths, flexible;
    for (UiRect* item : items) {
        widths.push_back(item->Measure(item->span().x > 0 ? kUnbounded : room).x);
        if (item->hasFixedWidth()) {
            flexibleRoom -= widths.back();
        } else {
            flexible.push_back(widths.back());
        }
    }
    // Without a bound there is no leftover to divide, so the items keep the widths they asked for.
    if (width == kUnbounded) return widths;

    const float limit = FairLimit(std::move(flexible), flexibleRoom);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Measured again rather than just cut, as an item may settle for less than the limit. What
        // that frees goes to the growing items below.
        if (widths[i] > limit) widths[i] = items[i]->Measure(limit).x;
    }
    GrowInto(room, items, &Vec2::x, widths);
    return widths;
}

Vec2 Row::MeasureItems(const Items& items, float maxWidth) {
    const std::vector<float> widths = ShareWidth(items, maxWidth);
    float height = 0;
    // Heights wait for the final widths, since an item's height can depend on its width.
    for (std::size_t i = 0; i < items.size(); ++i) height = std::max(height, items[i]->Measure(widths[i]).y);
    return {Sum(widths) + GapsBetween(items.size()), height};
}

void Row::ArrangeItems(const Items& items, const Rect& room) {
    const std::vector<float> widths = ShareWidth(items, room.width);
    // Places the leftover by the alignment: 80 to spare at 0.5 starts the row 40 in. When an item
    // grows there is normally none left.
    float x = room.x + (room.width - Sum(widths) - GapsBetween(items.size())) * m_Align.x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The width has already been shared out, so the item fills its slot along the row and
        // keeps its own span across it.
        items[i]->PlaceInSlot({x, room.y, widths[i], room.height}, {1, items[i]->span().y}, m_Align);
        x += widths[i] + m_Gap;
    }
}

Vec2 Column::MeasureItems(const Items& items, float maxWidth) {
    Vec2 size{0, GapsBetween(items.size())};
    for (UiRect* item : items) {
        const Vec2 wanted = item->Measure(maxWidth);
        size = {std::max(size.x, wanted.x), size.y + wanted.y};
    }
    return size;
}

void Column::ArrangeItems(const Items& items, const Rect& room) {
    const float height = room.height - GapsBetween(items.size());
    std::vector<float> heights;
    for (UiRect* item : items) heights.push_back(item->Measure(room.width).y);
    GrowInto(height, items, &Vec2::y, heights);

    // An alignment of 1 is the top and leaves nothing above the first item; with 100 to spare, 0.5
    // starts 50 down.
    float y = room.max().y - (height - Sum(heights)) * (1 - m_Align.y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->PlaceInSlot({room.x, y - heights[i], room.width, heights[i]}, {items[i]->span().x, 1}, m_Align);
        y -= heights[i] + m_Gap;
    }
}

Grid::Shape Grid::ShapeFor(const Items& items, float width) const {
    // A set number of columns divides the width after the gaps: 320 with 3 columns and gaps of 10
    // gives 100 each.
    const float widest = m_Columns > 0 ? (width - GapsBetween(m_Columns)) / static_cast<float>(m_Columns) : width;
    Vec2 cell = m_Cell;
    for (UiRect* item : items) {
        const Vec2 wanted = item->Measure(m_Cell.x > 0 ? m_Cell.x : widest);
        // A zero cell size is decided per axis, so a grid may have a set width and take its height
        // from the tallest child.
        if (m_Cell.x == 0) cell.x = std::max(cell.x, wanted.x);
        if (m_Cell.y == 0) cell.y = std::max(cell.y, wanted.y);
    }
    const int count = static_cast<int>(items.size());
    int columns = m_Columns;
    if (columns <= 0) {
        // The half pixel keeps a grid that was given its own measure from losing a column to rounding.
        const float fitting = (width + m_Gap + 0.5f) / std::max(cell.x + m_Gap, 1.0f);
        // A row has one gap fewer than columns, hence the gap added to the width: 330.5 / 110
        // gives 3 columns of 100 in 320. Unbounded width puts all in one row, and a cell wider
        // than the room still gets one column.
        columns = width == kUnbounded ? count : std::max(1, static_cast<int>(fitting));
    }
    // Rounds up, so 7 items in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 size = cell * Vec2{static_cast<float>(columns), static_cast<float>(rows)};
    return {columns, cell, size + Vec2{GapsBetween(columns), GapsBetween(rows)}};
}

void Grid::ArrangeItems(const Items& items, const Rect& room) {
    const auto [columns, cell, size] = ShapeFor(items, room.width);
    const Rect block = AlignWithin(room, size, m_Align);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int column = i % columns, row = i / columns;
        const Rect slot{block.x + static_cast<float>(column) * (cell.x + m_Gap),
                        block.max().y - cell.y - static_cast<float>(row) * (cell.y + m_Gap), cell.x, cell.y};
        // The grid's alignment moves the block as a whole; within its cell an item sits at the top
        // centre.
        items[i]->PlaceInSlot(slot, items[i]->span(), {0.5f, 1});
    }
}

Vec2 Stack::MeasureItems(const Items& items, float maxWidth) {
    Vec2 size;
    for (UiRect* item : items) {
        // What fills the stack follows its size; it does not set it.
        if (item->span() == Vec2{1, 1}) continue;
        const Vec2 wanted = item->Measure(maxWidth);
        size = {std::max(size.x, wanted.x), std::max(size.y, wanted.y)};
    }
    return size;
}

void Stack::ArrangeItems(const Items& items, const Rect& room) {
    // All share one slot, so an item with a full span covers the size that the others set.
    for (UiRect* item : items) item->PlaceInSlot(room, item->span(), m_Align);
}
