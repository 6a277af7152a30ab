#pragma once

#include "engine/scene/node.h"

class Camera;
class Canvas;

namespace Brask {

// The band of the stack that a panel is opened in.
NAMED_ENUM_OF(PanelType, uint8_t, Bottom, Auto, Top)

/// The top of all UI. It gives out places in the stack, and the spots off screen where hidden panels are parked.
class UIRoot : public Component {
    COMPONENT(UIRoot, Component)

public:
    static constexpr int TOP_PANEL_INDEX = 10000000, GM_PANEL_INDEX = 20000000, FLOAT_PANEL_INDEX = 20000001;

    Ref<Node> panelRoot() const { return m_PanelRoot; }
    /// Inactive: new instances wait here until they are bound.
    Ref<Node> hideRoot() const { return m_HideRoot; }
    Ref<Camera> uiCamera() const { return m_UICamera; }
    Ref<Canvas> rootCanvas() const { return m_RootCanvas; }

    int RequireNextPanelSortingOrder(PanelType panelType);
    /// Only the latest index of a band is taken back.
    void ReleasePanelSortingOrder(int sortingIndex);
    Vec3 RequireNextFreePos();
    void ReleaseFreePos(Vec3 position);

private:
    Ref<Node> m_PanelRoot, m_HideRoot;
    Ref<Camera> m_UICamera;
    Ref<Canvas> m_RootCanvas;
    int m_AutoPanelOrder = 10, m_TopPanelOrder = TOP_PANEL_INDEX;
    Vec3 m_NextFreePos{5000, 5000};

    FIELDS(m_PanelRoot, m_HideRoot, m_UICamera, m_RootCanvas)
};

} // namespace Brask
