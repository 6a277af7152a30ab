// Components that place their active children from the top centre down, when asked to.
#pragma once

#include "engine/ui/widget.h"

namespace Brask {

class VerticalLayout : public Widget {
    COMPONENT(VerticalLayout, Widget)

public:
    void BuildChild();

    float spacing = 0;

    FIELDS(spacing)
};

class GrideLayout : public Widget {
    COMPONENT(GrideLayout, Widget)

public:
    void BuildChild();

private:
    float m_Spacing = 0;
    int m_Row = 0, m_Col = 0;
    Vec2 m_CellSize;

    FIELDS(m_Spacing, m_Row, m_Col, m_CellSize)
};

} // namespace Brask
