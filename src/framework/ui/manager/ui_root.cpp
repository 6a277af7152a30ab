/*
 * Hands out sort indices 10 apart and parking spots 1000 apart from running counters, which a
 * release steps back.
 */
#include "framework/ui/manager/ui_root.h"

namespace Brask {
namespace {

constexpr int kIndexStep = 10;
constexpr float kParkingStep = 1000;

} // namespace

int UIRoot::RequireNextPanelSortingOrder(PanelType panelType) {
    switch (panelType) {
    case PanelType::Bottom: return 0;
    case PanelType::Auto: return m_AutoPanelOrder += kIndexStep;
    case PanelType::Top: return m_TopPanelOrder += kIndexStep;
    }
    return m_AutoPanelOrder;
}

// With 20 and 30 given out, releasing 20 changes nothing, while releasing 30 lets the next request
// return 30 again.
void UIRoot::ReleasePanelSortingOrder(int sortingIndex) {
    if (sortingIndex == m_AutoPanelOrder) {
        m_AutoPanelOrder -= kIndexStep;
    } else if (sortingIndex == m_TopPanelOrder) {
        m_TopPanelOrder -= kIndexStep;
    }
}

Vec3 UIRoot::RequireNextFreePos() {
    m_NextFreePos.y += kParkingStep;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(Vec3 position) {
    if (position.y == m_NextFreePos.y) m_NextFreePos.y -= kParkingStep;
}

} // namespace Brask
