// Look-ups and switches over a whole UI subtree, hidden nodes included.
#pragma once

#include "engine/scene/node.h"

#include <array>

class Image;
class Text;
class UiRect;

namespace Brask {

namespace UITools {

void SetObjectLayer(Node& root, Layer layer);
void SetCanvasState(Node& root, bool state);
void SetGraphicRaycasterState(Node& root, bool state);

} // namespace UITools

namespace UIHelper {

/// Re-parents, keeping the anchored position, size and scale.
void AttachUI(Node* node, Node& parent);
/// Colours every image and text.
void SetUINodeColor(Node* node, Color color);
inline void SetUINodeGrey(Node* node) {
    SetUINodeColor(node, {0.5f, 0.5f, 0.5f, 1});
}
inline void SetUINodeNormal(Node* node) {
    SetUINodeColor(node, Color::White());
}
/// Whether a finger is down, and on UI.
bool IsPointOverSceneNode();

} // namespace UIHelper

/// These centre a pair side by side on x = 0, `offset` apart. The first has its pivot in its middle, the second at its
/// left.
namespace UICenterHelper {

void CenterImageWithText(Image& image, Text& text, float offset);
void CenterTextWithText(Text& textOne, Text& textTwo, float offset);

} // namespace UICenterHelper

namespace RectTransformHelper {

/// The bottom left and the top right corner, from 0 to 1 across the UI camera's view.
std::array<Vec2, 2> GetRectTransformViewPort(UiRect& target);

} // namespace RectTransformHelper

/// These find a descendant by its "a/b" path, and log an error when there is none.
namespace UIFinder {

Ref<Node> FindOrComplain(const Node& parent, const std::string& name, std::string_view complaint);
Ref<Node> FindTransform(const Node* parent, const std::string& name);

template <class T>
Ref<T> Find(const Node& parent, const std::string& name) {
    const Ref<Node> child = FindOrComplain(parent, name, "Error Not Find Compoment:");
    return child ? child->GetComponent<T>() : Ref<T>();
}

template <class T>
Ref<T> FindInChild(const Node* parent, const std::string& childName, const std::string& nodeName) {
    const Ref<Node> child = FindTransform(parent, childName);
    return child ? Find<T>(*child, nodeName) : Ref<T>();
}

template <class T>
Ref<T> FindInChildChildren(const Node& parent, const std::string& childName, bool includeInactive = false) {
    const Ref<Node> child = FindTransform(&parent, childName);
    if (child) return child->GetComponentInChildren<T>(includeInactive);
    FindOrComplain(parent, childName, "Error Not Find:");
    return nullptr;
}

} // namespace UIFinder
} // namespace Brask
