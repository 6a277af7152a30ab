/*
 * Keeps a list of the enabled colliders and answers which of them a point hits. At walks the whole
 * list, tests each candidate in its own node's space, and keeps the nearest by DepthOf;
 * AtScreenPoint goes through the main camera first and finds nothing without one.
 */
#include "engine/input/collider.h"

#include "engine/render/camera.h"

namespace {

std::vector<Collider*>& EnabledColliders() {
    static auto& colliders = *new std::vector<Collider*>; // Outlives the scene.
    return colliders;
}

/// Lower is nearer to the player.
std::pair<bool, float> DepthOf(const Collider& collider) {
    // False sorts before true, so bubbles come first, and then the lower y.
    return {collider.node().layer() != static_cast<int>(Layer::Bubble), collider.node().position().y};
}

} // namespace

Ref<Collider> Collider::At(Vec2 worldPoint, LayerMask layers) {
    Collider* front = nullptr;
    for (Collider* collider : EnabledColliders()) {
        if (!(layers & MaskOf(collider->node().layer())) || !collider->Contains(worldPoint)) continue;
        // On equal depth the collider enabled later wins.
        if (!front || DepthOf(*collider) <= DepthOf(*front)) front = collider;
    }
    return front;
}

Ref<Collider> Collider::AtScreenPoint(Vec2 screenPoint, LayerMask layers) {
    const Camera* camera = Camera::Main();
    return camera ? At(camera->ScreenToWorldPoint(screenPoint), layers) : nullptr;
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Affine& toWorld = node().localToWorld();
    // A node scaled to zero area has no inverse, and nothing can hit it.
    if (Cross(toWorld.xAxis, toWorld.yAxis) == 0) return false;
    const Vec2 point = toWorld.Inverse().Point(worldPoint) - offset;
    if (!outline.points.empty()) return outline.Contains(point);
    return std::abs(point.x) <= size.x / 2 && std::abs(point.y) <= size.y / 2;
}

Rect Collider::bounds() const {
    Polygon shape = outline;
    if (shape.points.empty())
        shape.points = {size * -0.5f, size * Vec2{0.5f, -0.5f}, size / 2, size * Vec2{-0.5f, 0.5f}};
    return shape.Transformed(node().localToWorld() * Affine{.origin = offset}).bounds();
}

void Collider::WhenEnabled() {
    EnabledColliders().push_back(this);
}
void Collider::WhenDisabled() {
    std::erase(EnabledColliders(), this);
}
