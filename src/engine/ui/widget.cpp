/*
 * Looks up the widget's rectangle on first use and keeps it for later calls.
 */
#include "engine/ui/widget.h"

UiRect& Widget::uiRect() const {
    if (!m_Rect) m_Rect = &UiRect::Of(node());
    return *m_Rect;
}
