#pragma once

#include "engine/scene/node.h"

/// An orthographic view of some layers of the scene. Screen points are pixels from the bottom left corner;
/// viewport points run from (0,0) there to (1,1).
class Camera : public Component {
    COMPONENT(Camera, Component)

public:
    /// The world's camera: the enabled one of lowest depth, or null.
    static Camera* Main();
    /// The enabled cameras in the order they draw.
    static std::vector<Camera*> All();
    /// The last camera to draw a layer, or null.
    static Camera* ForLayer(int layer);

    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }
    /// The length of a world unit on the screen, in pixels.
    float pixelsPerUnit() const;
    /// The part of the world in view.
    Rect worldRect() const;

    Affine worldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    /// `sees="Default Facility"` sets the mask by the names of layers.
    bool SetAttribute(std::string_view name, std::string_view value) override;

    float orthographicSize = 5;        ///< Half the height of the view, in world units.
    int cullingMask = -1;              ///< A bit for each layer that it draws.
    int depth = 0;                     ///< A camera draws over those of lower depth.
    Color backgroundColor{0, 0, 0, 1}; ///< The first camera's fills the screen.

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    FIELDS(orthographicSize, cullingMask, depth, backgroundColor)
};
