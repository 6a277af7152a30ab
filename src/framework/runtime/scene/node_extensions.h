#pragma once

// One-line conveniences over nodes, cameras and the screen's density.

#include "framework/runtime/scene/helper_scene.h"

class Camera;
class Toggle;
class ToggleGroup;

namespace Brask::CustomExtensions {

inline void SetPos(Node& obj, float x, float y, float z) {
    obj.SetPosition({x, y, z});
}
inline void SetLocalPos(Node& obj, float x, float y, float z) {
    obj.SetLocalPosition({x, y, z});
}

/// The world or the local position with the one coordinate `axis` replaced and the other two kept.
template <bool kLocal, float Vec3::*axis>
void SetCoordinate(Node& t, float value) {
    Vec3 position = kLocal ? t.localPosition() : t.position();
    position.*axis = value;
    kLocal ? t.SetLocalPosition(position) : t.SetPosition(position);
}
inline void SetX(Node& t, float x) {
    SetCoordinate<false, &Vec3::x>(t, x);
}
inline void SetY(Node& t, float y) {
    SetCoordinate<false, &Vec3::y>(t, y);
}
inline void SetZ(Node& t, float z) {
    SetCoordinate<false, &Vec3::z>(t, z);
}
inline void SetLocalX(Node& t, float x) {
    SetCoordinate<true, &Vec3::x>(t, x);
}
inline void SetLocalY(Node& t, float y) {
    SetCoordinate<true, &Vec3::y>(t, y);
}
inline void SetLocalZ(Node& t, float z) {
    SetCoordinate<true, &Vec3::z>(t, z);
}
/// Nodes turn about z alone, so only the last of the angles counts.
inline void SetAngle(Node& obj, float /*x*/, float /*y*/, float z) {
    obj.SetLocalRotation(z);
}
/// A turn in the horizontal plane, which for a flat picture is a mirroring: it faces right until the point lies left.
void LookAtXZ(Node& t, float x, float y, float z);

inline void ResetTrs(Node& obj) {
    Helper::ResetTransform(obj);
}
inline void ResetLocalAngle(Node& obj) {
    obj.SetLocalRotation(0);
}
inline void ResetLocalPos(Node& obj) {
    obj.SetLocalPosition({});
}
/// To its parent's origin, unturned, at an even scale.
void ResetTrans(Node& t, float scaleRate = 1);

inline std::vector<Ref<Node>> GetChildTrsList(const Node& root) {
    return root.Children();
}
/// Visits the subtree breadth first.
void IterateSceneObject(Node& go, const Delegate<void(Node&)>& handle);
inline void SetAllLayer(Node& go, int layer) {
    Helper::SetLayerRecursively(&go, layer);
}

template <class T>
Ref<T> AddMissingComponent(Node& obj) {
    return obj.GetOrAddComponent<T>();
}

/// The toggle that is on, or null.
Ref<Toggle> GetActive(const ToggleGroup& toggleGroup);

// Where `uiTarget` must be to cover a point of the screen or of the world: these two move it there,
void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScreen, Node& uiTarget);
void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScene, Node& uiTarget);
// and these only answer the local position.
Vec3 GetScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScreen,
                                  const Node& uiTarget);
Vec3 GetScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 posInScene,
                                 const Node& uiTarget);
Vec3 UIPosToScenePos(const Camera& sceneCamera, const Camera& uiCamera, Vec3 uiPos);

/// A dp is a 160th of an inch.
float Pixel2DP(float pixel);
float DP2Pixel(float dp);

} // namespace Brask::CustomExtensions
