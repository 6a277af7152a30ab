/*
 * Answers questions about what lies where in the scene, and writes UTC clock texts. The area
 * searches build on one another: `NodesInSphere` collects the nodes of enabled colliders, and the
 * band and the fan start from a roomy sphere and strike out what is outside their own shape. The
 * sphere measures to a collider's box, while the other two then judge by the node's position
 * alone. A node with several matching colliders is listed once for each.
 */
#include "game/shell/extensions/engine_extensions.h"

#include "base/numbers.h"
#include "base/wall_clock.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_events.h"

#include <cmath>

namespace Moxhaven::Game {
namespace {

TimeSpan UnixTime() {
    return WallClock::UtcNow() - DateTime::UnixEpoch();
}

Vec2 SeenFromAbove(Vec3 point) {
    return {point.x, point.z};
}

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(Cross(b - a, c - a)) / 2;
}

// The triangles between the point and each side add up to the whole area only if the point is not
// outside. With corners (0,0), (4,0) and (0,4) the area is 8: the point (1,1) gives 2 + 2 + 4 = 8,
// but (4,4) gives 8 + 8 + 8 = 24. The tolerance absorbs rounding.
bool IsINTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    constexpr float kTolerance = 0.01f;
    const float parts = TriangleArea(a, b, point) + TriangleArea(a, point, c) + TriangleArea(point, b, c);
    return std::abs(TriangleArea(a, b, c) - parts) <= kTolerance;
}

} // namespace

std::string EngineExtensions::GetTimeStamp() {
    return std::to_string(std::llrint(UnixTime().TotalMilliseconds()));
}

std::string EngineExtensions::GetTimeSecondsStamp() {
    // This rounds to the nearest second, so the text can be up to half a second ahead of the
    // clock.
    return std::to_string(std::llrint(UnixTime().TotalSeconds()));
}

double EngineExtensions::GetPowNumber(float x, int y) {
    // Going through the text avoids the float's error, as 1.1f widened to double is about
    // 1.10000002. So 1.1 to the power 2 gives 1.21. A negative power counts as 0 and gives 1.
    return std::nearbyint(std::pow(ParseDouble(FloatText(x)), std::max(y, 0)) * 100) / 100;
}

bool EngineExtensions::IsAllRigidBodyQuiet(const Node& obj) {
    // A subtree without bodies counts as quiet, since `all_of` holds for an empty list.
    return std::ranges::all_of(obj.GetComponentsInChildren<RigidBody>(), [](const RigidBody* body) {
        const Vec3 v = body->velocity;
        return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}) <= 0.5f;
    });
}

bool EngineExtensions::CheckClickOn(const Node& target) {
    const Node* hit = UiEvents::HitTest(Input::pointerPosition());
    return hit && hit->IsChildOf(target);
}

std::vector<Node*> EngineExtensions::NodesInSphere(Vec3 startPos, float radius) {
    std::vector<Node*> nodes;
    for (const Collider* collider : Scene::FindComponents<Collider>()) {
        const Rect box = collider->bounds();
        // Clamping the centre into the box gives the box's nearest point: for a box from x = 2 to
        // 4 and a centre at 0 that is 2. The box is flat, so z comes from the node.
        const Vec3 nearest{std::clamp(startPos.x, box.x, box.max().x), std::clamp(startPos.y, box.y, box.max().y),
                           collider->node().position().z};
        if (collider->enabled() && Distance(nearest, startPos) <= radius) nodes.push_back(&collider->node());
    }
    return nodes;
}

std::vector<Node*> EngineExtensions::NodesInRect(Vec3 startPos, Vec3 endPos, float width) {
    const float length = Distance(startPos, endPos);
    const Vec3 forward = (endPos - startPos).Normalized();
    const Vec2 heading = SeenFromAbove(forward).Normalized();
    // The sphere sits at the middle of the way and reaches well past the band's corners: with
    // length 6 and width 8 they are 5 away, and the radius is about 14.4.
    std::vector<Node*> nodes = NodesInSphere((startPos + endPos) / 2, 2 * std::hypot(length, width / 2));
    std::erase_if(nodes, [&](const Node* node) {
        const Vec3 offset = node->position() - startPos;
        // The dot product with the unit direction is the distance covered along the way. The cross
        // product below is the distance to its side, of which half the width is allowed on either
        // hand.
        const float along = Dot(offset.xy(), forward.xy()) + offset.z * forward.z;
        return along < 0 || along > length || std::abs(Cross(heading, SeenFromAbove(offset))) > width / 2;
    });
    // The result thus runs in the opposite order to that of `NodesInSphere`.
    std::ranges::reverse(nodes);
    return nodes;
}

std::vector<Node*> EngineExtensions::NodesInTriangle(Vec3 startPos, Vec3 endPos, float angle) {
    const Vec2 start = SeenFromAbove(startPos), end = SeenFromAbove(endPos);
    // Swings the end point around the start. Half the angle to each side gives two triangles that
    // meet along the middle line, so the far edge is two straight chords and not an arc.
    const auto corner = [&](float degrees) { return Affine::From(start, degrees, {1, 1}).Point(end - start); };
    std::vector<Node*> nodes = NodesInSphere(startPos, 2 * Distance(startPos, endPos));
    std::erase_if(nodes, [&](const Node* node) {
        const Vec2 point = SeenFromAbove(node->position());
        return !IsINTriangle(point, corner(angle / 2), end, start) &&
               !IsINTriangle(point, corner(-angle / 2), end, start);
    });
    return nodes;
}

} // namespace Moxhaven::Game
