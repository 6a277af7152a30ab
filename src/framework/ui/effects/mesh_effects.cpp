/*
 * Rewrites a graphic's vertices: one modifier moves a quad's corners, the other colours by height.
 */
#include "framework/ui/effects/mesh_effects.h"

namespace Brask {

void UIMeshModify::ModifyMesh(UiMesh& mesh) {
    if (m_BindPos.size() < 4 || mesh.vertices.size() < 4) return;
    // Copied first, because Clear empties the mesh while the corners still need their old uv.
    const std::vector<Vertex> quad = mesh.vertices;
    const auto corner = [&](int i) { return Vertex{m_BindPos[i], quad[i].uv, Color::White()}; };
    mesh.Clear();
    mesh.AddQuad(corner(0), corner(1), corner(2), corner(3));
}

void Gradient::ModifyMesh(UiMesh& mesh) {
    if (mesh.vertices.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax(mesh.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const float height = highest.position.y - lowest.position.y;
    // A flat mesh keeps its colours, as the division below would be by zero.
    if (height <= 0) return;
    for (Vertex& vertex : mesh.vertices)
        vertex.color = Lerp(bottomColor, topColor, (vertex.position.y - lowest.position.y) / height);
}

} // namespace Brask
