/*
 * Resets, reparents, searches and relayers nodes of the scene tree. The searches and layer changes
 * run over the flat list that Subtree gives, rather than recursing themselves.
 */
#include "framework/runtime/scene/helper_scene.h"

namespace Brask::Helper {
namespace {

// Null gives an empty list, so the loops below need no check of their own.
std::vector<Node*> SubtreeOf(const Node* node) {
    return node ? node->Subtree() : std::vector<Node*>();
}

} // namespace

void ResetTransform(Node& objTrans) {
    objTrans.SetLocalPosition({});
    objTrans.SetLocalScale(Vec3::One());
    objTrans.SetLocalRotation(0);
}

void SetParent(Node* objTrans, Node* parent, bool resetPosition) {
    if (!objTrans) return;
    objTrans->SetParent(parent);
    // After the reparenting, because the reset values are relative to the new parent.
    if (resetPosition) ResetTransform(*objTrans);
}

void DestroyChildren(const Node* parent) {
    // Counts down, so that a child leaving the list does not shift those still to be destroyed.
    for (int i = parent ? parent->childCount() : 0; i-- > 0;) parent->GetChild(i)->Destroy();
}

bool IsMyChild(const Node* parent, const Node* child) {
    return parent && child && child != parent && child->IsChildOf(*parent);
}

Ref<Node> FindChildRecursively(const Node* parent, std::string_view name) {
    for (Node* node : SubtreeOf(parent)) {
        if (node != parent && node->name() == name) return node;
    }
    return nullptr;
}

std::vector<Ref<Node>> FindChildrenRecursively(const Node* parent, std::string_view name) {
    std::vector<Ref<Node>> found;
    for (Node* node : SubtreeOf(parent)) {
        if (node->name() == name) found.emplace_back(node);
    }
    return found;
}

void SetLayerRecursively(Node* parent, int layer) {
    for (Node* node : SubtreeOf(parent)) node->SetLayer(layer);
}

void PassLayer(const Node* source, Node* go) {
    if (source) SetLayerRecursively(go, source->layer());
}

void SwitchLayerRecursively(Node* parent, int newLayer, int fromLayer) {
    if (!parent || parent->layer() != fromLayer) return;
    // A node on another layer is left alone but does not shield its descendants: those on
    // `fromLayer` below it still move.
    for (Node* node : parent->Subtree()) {
        if (node->layer() == fromLayer) node->SetLayer(newLayer);
    }
}

} // namespace Brask::Helper
