/*
 * Works out which rows of a scrolling list are in view and where their cells lie, for grids, equal
 * cells and rows of differing size. `IUListView` takes the content's size, the first row and the
 * cell count from here, then a position for each row newly shown. Positions run from the content's
 * centre with y upward, so the content must have its size before they are asked for.
 */
#include "framework/ui/lists/list_layouts.h"

#include "base/console.h"
#include "base/numbers.h"

namespace Brask {
namespace {

constexpr int kMostLines = 10000;

/// A list that is scrolled past either end starts at its first row.
int StartWithin(int64_t index, int count) {
    return index >= 0 && index < count ? static_cast<int>(index) : 0;
}

// Gaps lie only between lines: 3 lines of 100 with a gap of 10 take 320, and no lines take 0.
float LengthOfLines(int lines, float size, float gap) {
    return size * static_cast<float>(lines) + gap * static_cast<float>(std::max(lines - 1, 0));
}

} // namespace

void UGridListView::Init() {
    // The base sets `scrollRectSize`, which the divisions below need.
    Super::Init();
    itemSize = itemBlueprint->GetItemSize(-1);
    numPerRow =
        m_MaxRow >= 1 ? m_MaxRow : std::min(TruncateToInt(scrollRectSize.x / (spacing.x + itemSize.x)), kMostLines);
    numPerColumn =
        m_MaxCol >= 1 ? m_MaxCol : std::min(TruncateToInt(scrollRectSize.y / (spacing.y + itemSize.y)), kMostLines);
    if (numPerRow < 1 || numPerColumn < 1) Console::Error("ScrollRect size is too small to contain even one item");
}

int UGridListView::GetMaxShowItemNum() const {
    // The two extra lines cover those cut off at either end: a view of 450 with cells of 100 gives
    // 4 + 2 lines, so 24 cells at 4 across.
    return cellsAcross() * (std::min(TruncateToInt(Along(scrollRectSize) / Along(itemSize)), kMostLines) + 2);
}

int UGridListView::GetStartIndex() const {
    return StartWithin(int64_t{cellsAcross()} * TruncateToInt(scrolled() / Along(itemSize + spacing)), lstCount);
}

Vec2 UGridListView::GetContentSize() const {
    // Rounds up, so that 10 cells at 4 across take 3 lines.
    const float length = LengthOfLines((lstCount + cellsAcross() - 1) / cellsAcross(), Along(itemSize), Along(spacing));
    return isVertical() ? Vec2{scrollRectSize.x, length} : Vec2{length, scrollRectSize.y};
}

Vec2 UGridListView::GetItemAnchorPos(int index) const {
    const int across = cellsAcross(), lineNumber = index / across, placeInLine = index % across;
    const auto line = static_cast<float>(lineNumber), place = static_cast<float>(placeInLine);
    const Vec2 fromTopLeft = (itemSize + spacing) * (isVertical() ? Vec2{place, line} : Vec2{line, place});
    // Moves the origin from the top left corner to the centre, then turns y upward. In content of
    // 500 by 320, the first cell of 100 by 100 lands at (-200, 110) before padding.
    return (fromTopLeft + (itemSize - content->size()) / 2) * Vec2{1, -1} + padding;
}

Vec2 USingleFileListView::PlaceAt(float distance, Vec2 size) const {
    // Half the free room on each axis. A cell of 100 by 50 in content of 300 by 1000 has (100,
    // 475), so at distance 60 in a vertical list its y is 415. An alignment meant for the other
    // axis centres the cell.
    const Vec2 slack = (content->size() - size) / 2;
    const auto side = [this](Alignment low, Alignment high) {
        return alignment == high ? 1.0f : alignment == low ? -1.0f : 0.0f;
    };
    if (isVertical()) return {side(Alignment::Left, Alignment::Right) * slack.x, slack.y - distance};
    return {distance - slack.x, side(Alignment::Top, Alignment::Bottom) * slack.y};
}

Vec2 USingleFileListView::ContentOfLength(float length) const {
    return isVertical() ? Vec2{scrollRectSize.x, length} : Vec2{length, scrollRectSize.y};
}

void USimpleListView::Init() {
    Super::Init();
    itemSize = itemBlueprint->GetItemSize(-1);
}

void USimpleListView::AdjustViewportSize(Vec2 contentSize) {
    const bool fillsTheView = scrollRectSize.x <= contentSize.x && scrollRectSize.y <= contentSize.y;
    if (alignment != Alignment::Mid || fillsTheView || !viewPort) return;
    viewPort->SetSizeDelta(contentSize);
    viewPort->SetAnchoredPosition(contentSize * Vec2{-0.5f, 0.5f});
}

int USimpleListView::GetMaxShowItemNum() const {
    return std::min(CeilToInt(Along(scrollRectSize) / pitch()), kMostLines) + 1;
}

int USimpleListView::GetStartIndex() const {
    return StartWithin(TruncateToInt(scrolled() / pitch()), lstCount);
}

Vec2 USimpleListView::GetContentSize() const {
    return ContentOfLength(LengthOfLines(lstCount, Along(itemSize), Along(spacing)) + 2 * Along(padding));
}

Vec2 USimpleListView::GetItemAnchorPos(int index) const {
    return PlaceAt(pitch() * static_cast<float>(index), itemSize) - padding;
}

int USimpleDiffSizeListView::GetMaxShowItemNum() const {
    // Adds up pitches from the first row until they cover the view: 200, 80 and 120 cover 300
    // after 3 rows, so the answer is 4. `GetCurrentShowItemNum` cuts off what lies past the last
    // row.
    const int first = GetStartIndex();
    int rows = 0;
    for (float length = 0; first + rows < lstCount && length < Along(scrollRectSize); ++rows)
        length += PitchOf(first + rows);
    return rows + 1;
}

int USimpleDiffSizeListView::GetStartIndex() const {
    const float distance = scrolled();
    float reached = isVertical() ? spacing.y : -spacing.x;
    for (int row = 0; row < lstCount; ++row) {
        reached += PitchOf(row);
        if (reached > distance) return row;
    }
    return 0;
}

float USimpleDiffSizeListView::LengthOf(int rows) const {
    float length = 0;
    for (int row = 0; row < rows; ++row) length += PitchOf(row);
    return length;
}

} // namespace Brask
