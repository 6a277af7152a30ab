/*
 * Caches one mesh per graphic and paints it into the draw list. Setters raise the dirty flag, and
 * the next request for the mesh rebuilds it through `BuildMesh` and then the modifiers on the
 * node. Painting first drops what lies outside the clip.
 */
#include "engine/ui/graphic.h"

namespace {

/// A mesh may stand a little outside its rectangle, as an outline does; in screen pixels.
constexpr Insets kOverhang{-64, -64, -64, -64};

} // namespace

void UiMesh::AddQuad(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color) {
    const Vec2 max = rect.max();
    AddQuad({rect.min(), uvBottomLeft, color}, {{rect.x, max.y}, {uvBottomLeft.x, uvTopRight.y}, color},
            {max, uvTopRight, color}, {{max.x, rect.y}, {uvTopRight.x, uvBottomLeft.y}, color});
}

void UiMesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Goes before the insert, since the indices count from the vertices already there: after one
    // quad the next gets 4, 5, 6, 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<int>(vertices.size()) + corner);
    vertices.insert(vertices.end(), {a, b, c, d});
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Graphic::SetColor(Color color) {
    if (std::exchange(m_Color, color) != color) MarkMeshDirty();
}

const UiMesh& Graphic::mesh() {
    return MeshFor(uiRect().rect());
}

const UiMesh& Graphic::MeshFor(const Rect& rect) {
    if (!m_MeshDirty && rect == m_MeshRect) return m_Mesh;
    // Cleared before the build, so a change marked while building causes another rebuild.
    m_MeshDirty = false;
    m_MeshRect = rect;
    m_Mesh.Clear();
    // `Clear` keeps the texture, so a build that sets none would otherwise draw with the last one.
    m_Mesh.texture = nullptr;
    BuildMesh(m_Mesh, rect);
    for (const auto& component : node().components()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(&*component);
        if (modifier && component->enabled()) modifier->ModifyMesh(m_Mesh);
    }
    return m_Mesh;
}

void Graphic::PaintMesh(const UiPaint& paint, const Affine& toScreen) {
    const Rect rect = uiRect().placedRect();
    // Tested before `MeshFor`, so a graphic out of view stays dirty and costs no rebuild.
    if (!kOverhang.Shrink(MapRect(toScreen, rect)).Overlaps(paint.list.clip())) return;
    const UiMesh& mesh = MeshFor(rect);
    if (mesh.indices.empty()) return;

    paint.list.transform = toScreen;
    paint.list.AddTriangles(mesh.texture, mesh.vertices, mesh.indices);
}
