/*
 * Stacks active children in a column or a grid, measured downwards from the container's top
 * centre. HangChildren first sets pivots and anchors, so the positions that follow are those of
 * the children's centres.
 */
#include "framework/ui/layout/child_layouts.h"

#include "engine/scene/node.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

/// The active children, each now hanging by its centre from the container's top centre.
std::vector<UiRect*> HangChildren(UiRect& container) {
    constexpr Vec2 kTop{0.5f, 1};
    container.SetPivot(kTop);
    std::vector<UiRect*> hung;
    for (const auto& child : container.node().children()) {
        if (!child->activeSelf()) continue;
        UiRect& rect = *hung.emplace_back(&UiRect::Of(*child));
        rect.SetAnchors(kTop, kTop);
        rect.SetPivot({0.5f, 0.5f});
    }
    return hung;
}

} // namespace

void VerticalLayout::BuildChild() {
    float bottom = 0;
    for (UiRect* child : HangChildren(uiRect())) {
        const float height = child->size().y;
        // A child of almost no height gets no gap. Heights of 100 and 50 with spacing 10 put the
        // centres at -50 and -135.
        if (child->node().siblingIndex() > 0 && height > 0.002f) bottom -= spacing;
        child->SetAnchoredPosition({0, bottom - height / 2});
        bottom -= height;
    }
}

void GrideLayout::BuildChild() {
    if (m_Col == 0 || m_Row == 0) {
        Log::w("row or col cant be 0");
        // Falls back to one column, since the loop divides by m_Col.
        m_Col = 1;
        m_Row = node().childCount();
    }
    const Vec2 pitch{m_CellSize.x + m_Spacing, -(m_CellSize.y + m_Spacing)};
    const Vec2 origin{-pitch.x * static_cast<float>(m_Col - 1) / 2, -m_CellSize.y / 2};
    int index = 0;
    for (UiRect* child : HangChildren(uiRect())) {
        // With 3 columns, cells of 100 by 50 and spacing 10, index 4 is row 1, column 1, at (0,
        // -85). Rows go on past m_Row if there are more children.
        const int row = index / m_Col, column = index % m_Col;
        child->SetHeight(m_CellSize.y);
        child->SetAnchoredPosition(origin + pitch * Vec2{static_cast<float>(column), static_cast<float>(row)});
        ++index;
    }
}

} // namespace Brask
