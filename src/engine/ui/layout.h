#pragma once

// Components that place their node's children and give it their size. Inactive and anchored children are left out.

#include "engine/ui/widget.h"

class Layout : public Widget {
    COMPONENT(Layout, Widget)

public:
    /// Nothing when it has no children to place.
    std::optional<Vec2> Measure(float maxWidth);
    void Arrange(const Rect& rect);

    float gap() const { return m_Gap; }

protected:
    using Items = std::vector<UiRect*>;

    virtual Vec2 MeasureItems(const Items& items, float maxWidth) = 0;
    virtual void ArrangeItems(const Items& items, const Rect& room) = 0;
    float GapsBetween(std::size_t count) const { return m_Gap * static_cast<float>(count - 1); }

    void WhenEnabled() override { uiRect().MarkDirty(); }
    void WhenDisabled() override { uiRect().MarkDirty(); }

    float m_Gap = 0;
    Insets m_Padding;
    Anchor m_Align; ///< Where the children go when they do not use all the room.

private:
    Items FlowingChildren() const;

    FIELDS(m_Gap, m_Padding, m_Align)
};

/// Left to right. When the children are too wide, the widest of those without a fixed width give way.
class Row : public Layout {
    COMPONENT(Row, Layout)

    Vec2 MeasureItems(const Items& items, float maxWidth) override;
    void ArrangeItems(const Items& items, const Rect& room) override;
    std::vector<float> ShareWidth(const Items& items, float width) const;
};

/// Top to bottom.
class Column : public Layout {
    COMPONENT(Column, Layout)

    Vec2 MeasureItems(const Items& items, float maxWidth) override;
    void ArrangeItems(const Items& items, const Rect& room) override;
};

/// Equal cells, row by row from the top.
class Grid : public Layout {
    COMPONENT(Grid, Layout)

    struct Shape {
        int columns;
        Vec2 cell, size;
    };

    Vec2 MeasureItems(const Items& items, float maxWidth) override { return ShapeFor(items, maxWidth).size; }
    void ArrangeItems(const Items& items, const Rect& room) override;
    Shape ShapeFor(const Items& items, float width) const;

    int m_Columns = 0; ///< Zero is as many as fit.
    Vec2 m_Cell;       ///< Zero on an axis is the largest child's.

    FIELDS(m_Columns, m_Cell)
};

/// One over the other, as large as the largest.
class Stack : public Layout {
    COMPONENT(Stack, Layout)

    Vec2 MeasureItems(const Items& items, float maxWidth) override;
    void ArrangeItems(const Items& items, const Rect& room) override;
};
