/*
 * Builds the veil as a mesh of quads whose alpha follows the distance from the nearest hole.
 * `Cover` starts with the whole rectangle and splits it where that distance says a rim may be
 * near, leaving large quads elsewhere and none inside the holes.
 */
#include "engine/ui/spotlight.h"

namespace {

constexpr float kFinestCell = 7;

/// Negative inside.
float DistanceFrom(const Rect& rect, float cornerRadius, Vec2 point) {
    // The radius is held to half the shorter side. For a 40 by 20 rectangle with radius 5, a point
    // 30 to the right of the centre has `beyond` (15, -5), which gives 15 + 0 - 5 = 10, its
    // distance from the right edge.
    const float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    const Vec2 away = point - rect.center();
    const Vec2 beyond = Vec2{std::abs(away.x), std::abs(away.y)} - rect.size() / 2 + Vec2{radius, radius};
    const float outside = Vec2{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)}.Length();
    return outside + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

} // namespace

void Spotlight::SetHoles(std::vector<Hole> holes) {
    if (holes == m_Holes) return;
    m_Holes = std::move(holes);
    MarkMeshDirty();
}

float Spotlight::DistanceFromHoles(Vec2 point) const {
    float nearest = kUnbounded;
    for (const Hole& hole : m_Holes) {
        const float distance = DistanceFrom(hole.bounds, hole.cornerRadius, point);
        // The larger of two distances is inside only where both are, which cuts the hole at its
        // clip. The smaller joins the holes together. Without holes the distance stays infinite
        // and the veil is whole.
        nearest = std::min(nearest, hole.clip ? std::max(distance, DistanceFrom(*hole.clip, 0, point)) : distance);
    }
    return nearest;
}

/// Halves the cell for as long as a rim may cross it, so that only the rims cost many triangles.
void Spotlight::Cover(UiMesh& mesh, const Rect& cell) const {
    const float distance = DistanceFromHoles(cell.center()), reach = cell.size().Length() / 2;
    const float softness = std::max(m_Softness, kFinestCell);
    // The distance changes by no more than the way moved, so the centre speaks for the cell: this
    // far inside, no corner can be out of the holes.
    if (distance < -reach) return;

    if (distance < softness + reach && std::max(cell.width, cell.height) > kFinestCell) {
        const Vec2 half = cell.size() * (cell.width > cell.height ? Vec2{0.5f, 1} : Vec2{1, 0.5f});
        Cover(mesh, AlignWithin(cell, half, {0, 0}));
        Cover(mesh, AlignWithin(cell, half, {1, 1}));
        return;
    }
    const auto corner = [&](Vec2 fraction) {
        const Vec2 point = cell.min() + cell.size() * fraction;
        const float t = Clamp01(DistanceFromHoles(point) / softness);
        return Vertex{point, {}, color().WithAlpha(alpha() * t * t * (3 - 2 * t))};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}
