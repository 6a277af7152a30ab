#pragma once

// Small operations on the node tree. Those that take a pointer do nothing for null.

#include "engine/scene/node.h"

namespace Brask::Helper {

inline void SetLocalPosition(Node& tran, Vec3 position) {
    tran.SetLocalPosition(position);
}
inline void SetLocalPosition(Node& tran, float x, float y, float z) {
    tran.SetLocalPosition({x, y, z});
}
/// To its parent's origin, unscaled and unturned.
void ResetTransform(Node& objTrans);

/// Keeps the node's place in the world, or else resets it. A null parent is the top of the scene.
void SetParent(Node* objTrans, Node* parent, bool resetPosition = true);
void DestroyChildren(const Node* parent);

/// At any depth; a node is not its own child.
bool IsMyChild(const Node* parent, const Node* child);
/// The first descendant of that name, in pre-order.
Ref<Node> FindChildRecursively(const Node* parent, std::string_view name);
/// All nodes of that name in the subtree, `parent` included.
std::vector<Ref<Node>> FindChildrenRecursively(const Node* parent, std::string_view name);

void SetLayerRecursively(Node* parent, int layer);
/// Gives the whole of `go` the layer of `source`.
void PassLayer(const Node* source, Node* go);
/// Moves what is on `fromLayer`, provided that `parent` itself is.
void SwitchLayerRecursively(Node* parent, int newLayer, int fromLayer);

} // namespace Brask::Helper

namespace Brask {

/// A node's rotation as one number that a tween can drive past a full turn.
class TransformHandler {
public:
    explicit TransformHandler(Node* target) : m_Target(target) {}

    float degreeValue() const { return m_DegreeValue; }
    void SetDegreeValue(float degrees) { m_Target->SetLocalRotation(m_DegreeValue = degrees); }

private:
    Ref<Node> m_Target;
    float m_DegreeValue = 0;
};

} // namespace Brask
