/*
 * Moves the camera's node towards a target each frame, smoothing x and y separately and leaving z
 * alone.
 */
#include "game/shell/camera/fixed_follow_camera.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace Moxhaven::Game {

void FixedFollowCamera::SetTarget(Node* tar) {
    target = tar;
    startPosition = node().position();
    // A new target starts without an offset, so a caller that wants one has to set it after this
    // call.
    offset = {};
}

void FixedFollowCamera::TweenOrthoSize(float value) {
    const Ref<Camera> camera = GetComponent<Camera>();
    const auto resize = [camera](float size) { camera->orthographicSize = size; };
    Tween::Value(camera, camera->orthographicSize, value, 0.8f, resize).SetEase(Ease::OutCubic);
}

void FixedFollowCamera::EachFrame() {
    constexpr Vec2 kLeast{-3, -1.8f}, kMost{12, 6.3f};
    if (!target) return;
    const Vec3 from = node().position(), to = target->position() + offset;
    // The damping keeps its speed between frames in the velocity members, which is why each axis
    // has its own.
    const float x = SmoothDamp(from.x, to.x, xVelocity, smoothTime, Time::deltaTime());
    const float y = SmoothDamp(from.y, to.y, yVelocity, smoothTime, Time::deltaTime());
    // Clamping the smoothed position holds the camera at the edge while the target goes on: with a
    // target at x = 20 it stops at 12.
    node().SetPosition({std::clamp(x, kLeast.x, kMost.x), std::clamp(y, kLeast.y, kMost.y), from.z});
}

} // namespace Moxhaven::Game
