#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/shell/extensions/shared_extensions.h"

/// UTC clock texts, and questions about what lies where.
namespace Moxhaven::Game::EngineExtensions {

using namespace SharedExtensions;

/// Unix milliseconds, and Unix seconds.
std::string GetTimeStamp();
std::string GetTimeSecondsStamp();

/// To two decimals, taking `x` as it would be written: 1.1 is exactly that.
double GetPowNumber(float x, int y);

/// That of its first part; null without one.
inline SpritePtr GetMaterial(const MeshRenderer& renderer) {
    return renderer.materials.empty() ? nullptr : renderer.materials.front();
}
inline MeshPtr GetMesh(const MeshRenderer& renderer) {
    return renderer.mesh;
}

/// No body of the subtree moves faster than 0.5 along any axis.
bool IsAllRigidBodyQuiet(const Node& obj);
/// Whether the pointer is on `target`, or on something inside it, in the UI.
bool CheckClickOn(const Node& target);

// The nodes of the colliders in an area. The band and the fan lie along the way from `startPos` to `endPos`, and
// spread in the plane of x and z.
std::vector<Node*> NodesInSphere(Vec3 startPos, float radius);
std::vector<Node*> NodesInRect(Vec3 startPos, Vec3 endPos, float width);
std::vector<Node*> NodesInTriangle(Vec3 startPos, Vec3 endPos, float angle);

template <class T>
std::vector<Ref<T>> ComponentsOn(const std::vector<Node*>& nodes) {
    std::vector<Ref<T>> found;
    for (const Node* node : nodes) {
        if (const Ref<T> component = node->GetComponent<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
std::vector<Ref<T>> CheckInSphere(Vec3 startPos, float radius) {
    return ComponentsOn<T>(NodesInSphere(startPos, radius));
}

template <class T>
std::vector<Ref<T>> CheckInRect(Vec3 startPos, Vec3 endPos, float width) {
    return ComponentsOn<T>(NodesInRect(startPos, endPos, width));
}

template <class T>
std::vector<Ref<T>> CheckInTriangle(Vec3 startPos, Vec3 endPos, float angle) {
    return ComponentsOn<T>(NodesInTriangle(startPos, endPos, angle));
}

} // namespace Moxhaven::Game::EngineExtensions
