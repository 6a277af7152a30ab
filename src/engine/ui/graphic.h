#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

/// The triangles of one graphic, in its node's space.
struct UiMesh {
    /// Adds the corners bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Keeps the texture.
    void Clear();

    TexturePtr texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// A component that reshapes or recolours the graphic on its node each time that is rebuilt.
struct IMeshModifier {
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

/// A widget that is seen. It keeps its mesh until it is changed or resized. As it stands it draws nothing.
class Graphic : public Widget {
    COMPONENT(Graphic, Widget)

public:
    Color color() const { return m_Color; }
    void SetColor(Color color);
    float alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    const UiMesh& mesh();
    void MarkMeshDirty() { m_MeshDirty = true; }

    void Paint(const UiPaint& paint) override { PaintMesh(paint, paint.toScreen); }
    bool CatchesPointer() const override { return raycastTarget; }

    bool raycastTarget = false; ///< Stops presses from reaching what lies behind.

protected:
    virtual void BuildMesh(UiMesh&, const Rect&) {}
    void PaintMesh(const UiPaint& paint, const Affine& toScreen);

private:
    const UiMesh& MeshFor(const Rect& rect);

    Color m_Color;
    UiMesh m_Mesh;
    Rect m_MeshRect;
    bool m_MeshDirty = true;

    FIELDS(m_Color, raycastTarget)
};
