/*
 * Turns and resets nodes, walks subtrees and converts positions between the screen, the scene, the
 * UI and density-independent units. The conversions from scene to UI pass through viewport
 * coordinates, the common ground of the two cameras. The functions that move a target call their
 * Get counterparts, so both give the same position.
 */
#include "framework/runtime/scene/node_extensions.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/toggle.h"
#include "framework/runtime/android/display_metrics.h"

#include <deque>

namespace Brask::CustomExtensions {
namespace {

// A local position is relative to the parent, so the world point is taken into the parent's space;
// a node without a parent uses it as it is.
Vec3 LocalPositionAt(Vec2 viewportPoint, const Camera& uiCamera, const Node& uiTarget) {
    const Vec2 world = uiCamera.ViewportToWorldPoint(viewportPoint);
    return uiTarget.parent() ? uiTarget.parent()->InverseTransformPoint(world).xy() : world;
}

} // namespace

void LookAtXZ(Node& t, float x, float, float) {
    Vec3 scale = t.localScale();
    // Only the sign changes. With scale 2, the node at 5 and the point at 3, the difference is -2
    // and the scale becomes -2. A point at the same x gives a positive scale.
    scale.x = std::copysign(scale.x, x - t.position().x);
    t.SetLocalScale(scale);
}

void ResetTrans(Node& t, float scaleRate) {
    Helper::ResetTransform(t);
    // After the reset, which would otherwise put the scale back to one.
    t.SetLocalScale(Vec3::One() * scaleRate);
}

void IterateSceneObject(Node& go, const Delegate<void(Node&)>& handle) {
    // The pop sits in the loop header, so `continue` still advances past a node that is gone by
    // its turn.
    for (std::deque<Ref<Node>> queue{&go}; !queue.empty(); queue.pop_front()) {
        Node* node = queue.front();
        if (!node) continue;
        // Queued before `handle` runs, so new children that it gives this node are not visited.
        std::ranges::copy(node->Children(), std::back_inserter(queue));
        handle(*node);
    }
}

Ref<Toggle> GetActive(const ToggleGroup& toggleGroup) {
    for (const Ref<Toggle>& toggle : toggleGroup.toggles()) {
        if (toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScreen, Node& uiTarget) {
    uiTarget.SetLocalPosition(GetScreenPosition2UIPosition(sceneCamera, uiCamera, posInScreen, uiTarget));
}

void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScene, Node& uiTarget) {
    uiTarget.SetLocalPosition(GetScenePosition2UIPosition(sceneCamera, uiCamera, posInScene, uiTarget));
}

Vec3 GetScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScreen,
                                  const Node& uiTarget) {
    // Goes by way of the world, so that the scene camera does both conversions.
    return GetScenePosition2UIPosition(sceneCamera, uiCamera, sceneCamera.ScreenToWorldPoint(posInScreen.xy()),
                                       uiTarget);
}

Vec3 GetScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScene,
                                 const Node& uiTarget) {
    return LocalPositionAt(sceneCamera.WorldToViewportPoint(posInScene.xy()), uiCamera, uiTarget);
}

Vec3 UIPosToScenePos(const Camera& sceneCamera, const Camera& uiCamera, Vec3 uiPos) {
    return sceneCamera.ViewportToWorldPoint(uiCamera.WorldToViewportPoint(uiPos.xy()));
}

// At 320 dpi, 64 pixels are 32 dp, and DP2Pixel turns 32 back into 64.
float Pixel2DP(float pixel) {
    return pixel * DisplayMetricsUtil::DEFAULT_DPI / Screen::dpi();
}
float DP2Pixel(float dp) {
    return Screen::dpi() / DisplayMetricsUtil::DEFAULT_DPI * dp;
}

} // namespace Brask::CustomExtensions
