/*
 * Shows a long list with a small pool of cells that move from row to row. The first `SetDataCount`
 * runs `Init`; each one frees all cells and refreshes, while scrolling refreshes only when the
 * first visible row changes. A refresh sizes the content, frees the cells that left the window,
 * and gives the rows that entered it a free or new cell. The cell renderer runs inside that
 * refresh, so it has to be set beforehand.
 */
#include "framework/ui/lists/list_view.h"

#include "engine/ui/canvas.h"

namespace Brask {
namespace {

constexpr Vec2 kTopLeft{0, 1}, kCentre{0.5f, 0.5f};

// With anchor and pivot alike, `position` leads from that point of the parent to the same point of
// the rect: corner to corner for the content, centre to centre for a cell, as `GetItemAnchorPos`
// measures.
void Hang(UiRect& rect, Vec2 anchor, Vec2 position) {
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.node().SetLocalScale(Vec3::One());
}

} // namespace

void IUListView::Init() {
    ScrollView& view = scrollRect();
    view.onValueChanged.Add({this, &IUListView::OnValueChanged});
    view.vertical = isVertical();
    view.horizontal = !isVertical();
    scrollRectSize = view.uiRect().size();

    if (!content) content = &UiRect::Of(*Node::Create("content", &node()));
    Hang(*content, kTopLeft, {});
    view.SetContent(content);
    if (needMask) node().GetOrAddComponent<Mask>();
}

void IUListView::SetDataCount(int count) {
    if (!std::exchange(initialized, true)) Init();
    // A free cell has lost its row, so even rows that stay in view are rendered again with the new
    // data.
    for (CellHandler& cell : m_CellHandlerList) cell.dataIndex = -1;
    m_StopCount = lstCount = count;
    lastStartInex = -1;
    RefreshListView();
}

void IUListView::ForceUpdateList() {
    if (!initialized) return;
    RefreshListView();
    lastStartInex = GetStartIndex();
}

void IUListView::OnValueChanged() {
    if (GetStartIndex() != lastStartInex) ForceUpdateList();
}

void IUListView::RefreshListView() {
    const Vec2 size = GetContentSize();
    AdjustViewportSize(size);
    // Comes before any `ShowRow`, since the layouts place cells by the content's size.
    content->SetSizeDelta(size);

    const int first = GetStartIndex(), end = first + GetCurrentShowItemNum();
    for (CellHandler& cell : m_CellHandlerList) {
        // Freed before new rows are placed, so that when the window moves from rows 0-5 to 1-6,
        // row 6 can take the cell of row 0.
        if (cell.dataIndex < first || cell.dataIndex >= end) cell.dataIndex = -1;
    }
    for (int row = first; row < end; ++row) {
        if (!GetCellRootByIndex(row)) ShowRow(row);
    }
    for (const CellHandler& cell : m_CellHandlerList) cell.root->SetActive(cell.dataIndex >= 0);

    // With 20 rows and at most 6 shown there are 16 steps: first row 0 reports 1/16 and first row
    // 15 reports 1. A list that fits reports 1.
    const int steps = std::max(GetDataCount() + 2 - GetMaxShowItemNum(), 1);
    OnProgress(Clamp01(static_cast<float>(first + 1) / static_cast<float>(steps)));
}

void IUListView::ShowRow(int index) {
    CellHandler& cell = GetUnUseCell();
    cell.dataIndex = index;
    Hang(UiRect::Of(*cell.root), kCentre, GetItemAnchorPos(index));
    m_CellRenderer(*cell.root, index);
}

// The pool only grows. The reference holds until the next cell is added, as the vector may then
// move its elements.
IUListView::CellHandler& IUListView::GetUnUseCell() {
    const auto free = std::ranges::find(m_CellHandlerList, -1, &CellHandler::dataIndex);
    if (free != m_CellHandlerList.end()) return *free;
    return m_CellHandlerList.emplace_back(CellHandler{Instantiate(itemBlueprint->node(), &content->node())});
}

Ref<Node> IUListView::GetCellRootByIndex(int index) const {
    const auto found = std::ranges::find(m_CellHandlerList, index, &CellHandler::dataIndex);
    return found == m_CellHandlerList.end() ? Ref<Node>() : found->root;
}

void IUListView::Jump2Index(int index) {
    if (GetDataCount() <= 0) return;
    const float share = static_cast<float>(index) / static_cast<float>(GetDataCount());
    scrollRect().SetVerticalNormalizedPosition(std::clamp(share, 0.001f, 0.999f));
}

void IUListView::OnPointerClick(const PointerEvent& event) {
    if (!initialized) return;
    // Measured from the content's centre, like the cell positions it is compared with. A click in
    // the gap between cells reaches no row.
    const Vec2 point = content->ScreenToLocalPoint(event.position) - content->rect().center();
    for (int row = GetStartIndex(), end = row + GetCurrentShowItemNum(); row < end; ++row) {
        const Vec2 offset = point - GetItemAnchorPos(row), reach = GetItemSize(row) / 2;
        if (std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y) return OnClick(row);
    }
}

void IUListView::OnEndDrag(const PointerEvent&) {
    if (autoAdjustPosition) Move2Target(precent());
}

} // namespace Brask
