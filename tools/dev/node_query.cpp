/*
 * Finds nodes by the end of their path and tells where they are and whether a press would reach
 * them. Find matches names from the node upwards and puts full matches before those with gaps.
 * ScreenRect gives the place that Obstruction, the mask test and Tree work from. Nothing is kept
 * between calls, so each answer holds for the scene as it is at that moment.
 */
#include "dev/node_query.h"

#include "base/text.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_rect.h"

#include <fmt/core.h>

namespace {

/// The name with its place among its active namesakes, as in "Cell[2]".
std::string IndexedName(const Node& node) {
    // Inactive siblings do not count, so a node's index can change when one before it is shown or
    // hidden.
    int index = 0;
    for (const auto& sibling : (node.parent() ? *node.parent() : Scene::Root()).children()) {
        if (sibling.get() == &node) break;
        index += sibling->activeSelf() && sibling->name() == node.name();
    }
    return fmt::format("{}[{}]", node.name(), index);
}

bool IsCalled(const Node& node, const std::string& name) {
    // The index is worked out only for a name that could fit, which spares a walk over the
    // siblings for the rest. A plain "Cell" fits each cell, whatever its index.
    return node.name() == name || (name.ends_with(']') && name.starts_with(node.name()) && IndexedName(node) == name);
}

/// How many levels must be skipped for the node's path to end in `names`; nothing when it cannot.
std::optional<int> Skips(const Node& node, const std::vector<std::string>& names) {
    if (names.empty() || !IsCalled(node, names.back())) return std::nullopt;
    int skips = 0;
    const Node* above = node.parent();
    // Goes up from the node and takes the nearest ancestor that fits each name. For "Menu/Btn" and
    // a node at Menu/Row/Btn, Row is passed over and the answer is 1. Levels above the first name
    // cost nothing.
    for (auto name = names.rbegin() + 1; name != names.rend(); ++name, above = above->parent()) {
        for (; above && !IsCalled(*above, *name); above = above->parent()) ++skips;
        if (!above) return std::nullopt;
    }
    return skips;
}

/// The first mask above the node that hides the point, as it hides a list's cells that are scrolled away.
Node* HidingMask(const Node& node, Vec2 point) {
    // Starts at the parent, so a mask on the node itself is not asked.
    for (Node* above = node.parent(); above; above = above->parent()) {
        const Mask* mask = above->PeekComponent<Mask>();
        if (mask && mask->enabled() && !NodeQuery::ScreenRect(*above).Contains(point)) return above;
    }
    return nullptr;
}

void AppendTree(Node& node, int depth, std::string& tree) {
    const std::string indexed = IndexedName(node);
    const Rect rect = NodeQuery::ScreenRect(node);
    // The indent comes from padding an empty text to two blanks a level. The y is that of the top
    // edge, counted down from the top of the screen.
    tree += fmt::format("{:{}}{}  {:.0f},{:.0f}", "", depth * 2, indexed.ends_with("[0]") ? node.name() : indexed,
                        rect.x, Screen::height() - rect.max().y);
    if (!rect.IsEmpty()) tree += fmt::format(" {:.0f}x{:.0f}", rect.width, rect.height);
    // Line breaks are escaped to keep each node on one line.
    if (Text* text = node.PeekComponent<Text>()) tree += "  \"" + ReplaceAll(text->text(), "\n", "\\n") + "\"";
    tree += '\n';
    for (const auto& child : node.children())
        if (child->activeSelf()) AppendTree(*child, depth + 1, tree);
}

} // namespace

std::vector<Ref<Node>> NodeQuery::Find(std::string_view path) {
    const std::vector<std::string> names = Words(path, "/");
    std::vector<Ref<Node>> exact, loose;
    for (Node* node : Scene::Root().Subtree(false))
        if (const std::optional<int> skips = Skips(*node, names)) (*skips == 0 ? exact : loose).emplace_back(node);
    // Callers that take the first result thus get a full match if there is one. Within both groups
    // the scene's order is kept.
    exact.insert(exact.end(), loose.begin(), loose.end());
    return exact;
}

bool NodeQuery::IsShown(std::string_view path) {
    return !Find(path).empty();
}

Rect NodeQuery::ScreenRect(Node& node) {
    if (UiRect* rect = node.PeekComponent<UiRect>()) return rect->screenRect();
    const Camera* camera = Camera::Main();
    // Without a main camera a node that is no widget gets an empty rectangle at the origin.
    if (!camera) return {};
    const Ref<Collider> collider = node.GetComponentInChildren<Collider>();
    // A bare position becomes a rectangle without size, whose centre is the node's own point.
    const Rect world = collider ? collider->bounds() : Rect{node.position().x, node.position().y};
    return Rect::FromCorners(camera->WorldToScreenPoint(world.min()), camera->WorldToScreenPoint(world.max()));
}

std::string NodeQuery::Obstruction(Node& node) {
    const Vec2 point = ScreenRect(node).center();
    if (!Rect::FromCorners({}, Screen::size()).Contains(point)) return "is off the screen";
    // Comes before the hit test, so that a cell scrolled out of its list is reported as hidden by
    // the mask and not as covered by what is drawn there.
    if (const Node* mask = HidingMask(node, point)) return "is out of view in " + mask->Path();
    const Node* hit = UiEvents::HitTest(point);
    if (hit && !UiEvents::AcceptsInput(*hit)) return "lies under " + hit->Path() + ", which takes no input now";
    // Colliders are asked only when no widget was hit, so a widget in front takes the press from
    // the world behind it.
    if (!hit)
        if (const Ref<Collider> collider = Collider::AtScreenPoint(point)) hit = &collider->node();
    if (!hit) return "does not catch the pointer";
    // Kinship counts in both directions: a button is reached through the label inside it, and a
    // label through the button around it.
    return hit->IsChildOf(node) || node.IsChildOf(*hit) ? "" : "is covered by " + hit->Path();
}

std::string NodeQuery::Texts(const Node& node) {
    std::vector<std::string> texts;
    for (Text* text : node.GetComponentsInChildren<Text>())
        if (text->enabled()) texts.push_back(text->text());
    return Join(texts, "\n");
}

std::string NodeQuery::Tree(Node& node) {
    std::string tree;
    AppendTree(node, 0, tree);
    return tree;
}
