// Components that size a rectangle or a camera after something else.
#pragma once

#include "engine/ui/graphic.h"

namespace Brask {

/// Fits its rectangle between located points.
class RectTransformModify : public Widget {
    COMPONENT(RectTransformModify, Widget)

public:
    /// Takes four corners, of which the first and the third are opposite; with fewer it does nothing.
    void SetLocatingPoints(const std::vector<Vec3>& corners, Vec2 sizeOffset = {}, Vec2 positionOffset = {});
};

/// Keeps its rectangle as large as another, plus a margin.
class SizeAdjuster : public Widget {
    COMPONENT(SizeAdjuster, Widget)

private:
    void EachFrame() override;

    OptionalRef<UiRect> m_Target;
    Vec2 m_Offset;

    FIELDS(m_Target, m_Offset)
};

/// An area that is not seen and still catches the pointer.
class RaycastArea : public Graphic {
    COMPONENT(RaycastArea, Graphic)

public:
    bool CatchesPointer() const override { return true; }
};

NAMED_ENUM(MatchMode, Width, Height)

/// Sizes an orthographic camera, once, from a reference resolution.
class CameraSizeAdjuster : public Component {
    COMPONENT(CameraSizeAdjuster, Component)

public:
    void Adjust();

private:
    void WhenCreated() override;

    Vec2 m_ReferenceResolution;
    MatchMode m_MatchMode = MatchMode::Height;
    bool m_NeedFit = true; ///< Also keeps the other side of the reference in view.
    float m_ReferencePixelsPerUnit = 100;
    OptionalRef<Camera> m_Camera;

    FIELDS(m_ReferenceResolution, m_MatchMode, m_NeedFit, m_ReferencePixelsPerUnit, m_Camera)
};

} // namespace Brask
