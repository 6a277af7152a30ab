/*
 * Joins meshes into one with several parts, and draws each part with its own material.
 */
#include "engine/render/mesh_renderer.h"

void Mesh::AppendPart(const Mesh& other, const Affine& transform) {
    const auto firstPoint = static_cast<int>(points.size());
    // The first part's start is implied, so two parts store one entry.
    if (firstPoint > 0) partStarts.push_back(static_cast<int>(triangles.size()));
    for (const int corner : other.triangles) triangles.push_back(firstPoint + corner);
    for (const Vec2 point : other.points) points.push_back(transform.Point(point));
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    // Keeps one entry for each point: missing ones become zero, surplus ones go.
    uvs.resize(points.size());
}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
    if (!mesh) return;
    for (size_t part = 0, next = 0; next < mesh->triangles.size(); ++part) {
        const size_t end = part < mesh->partStarts.size() ? mesh->partStarts[part] : mesh->triangles.size();
        const SpritePtr material = part < materials.size() ? materials[part] : nullptr;
        std::vector<Vertex> corners;
        std::vector<int> indices;
        for (; next < end; ++next) {
            const int point = mesh->triangles.at(next);
            // Each corner gets a vertex of its own, so the indices simply count up within the
            // part.
            indices.push_back(static_cast<int>(corners.size()));
            corners.push_back({mesh->points.at(point), material ? material->Uv(mesh->uvs.at(point)) : Vec2{}, {}});
        }
        // Drops corners that complete no triangle: 8 indices become 6.
        indices.resize(indices.size() / 3 * 3);
        if (!indices.empty()) list.AddTriangles(material ? material->texture : nullptr, corners, indices);
    }
}
