#pragma once

// The player's hold on the world's camera. Both components sit on the camera's node, and either can be disabled.

#include "engine/scene/node.h"

class Camera;

/// Moves and zooms the camera within limits, and lets it glide. The limits bind only these moves: code may put the
/// camera anywhere.
class PanZoomCamera : public Component {
    COMPONENT(PanZoomCamera, Component)

public:
    /// Stops any glide.
    void Grab();
    /// The world follows a finger that went this far, in screen pixels, in this frame.
    void Drag(Vec2 screenDelta);
    /// Glides on at the speed of the drag.
    void Release();
    /// Eases the view's size to `factor` times what it was heading for, keeping the world still under a screen point.
    void Zoom(float factor, Vec2 screenPoint);

    /// Lets go, with no glide or zoom left to come.
    void Halt();
    /// Centres the view on a point of the world, or as near to it as the limits allow.
    void LookAt(Vec2 centre);

    Rect limits{-1000, -1000, 2000, 2000}; ///< What the view stays inside.
    float minSize = 5, maxSize = 13;       ///< Of the camera's `orthographicSize`.

protected:
    void WhenDisabled() override { Halt(); }
    void AfterFrame() override;

private:
    Camera& camera() const;
    void MoveBy(Vec2 offset);
    void EaseZoom(float elapsed);

    bool m_Held = false;
    Vec2 m_Velocity;
    float m_PendingZoom = 0; ///< The logarithm of the factor still to come.
    Vec2 m_ZoomPoint;

    FIELDS(limits, minSize, maxSize)
};

/// Works the `PanZoomCamera` beside it from drags and wheel turns that do not begin on the UI.
class PanZoomInput : public Component {
    COMPONENT(PanZoomInput, Component)

protected:
    void WhenDisabled() override;
    void EachFrame() override;

private:
    bool m_Following = false;
    Vec2 m_LastPoint;
};
