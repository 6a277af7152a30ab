/*
 * Flattens the scene's active renderers into sorted items and replays them for each camera. Paint
 * and Order both gather the tree afresh and then walk the items in the same way, which keeps their
 * orders alike. Gathering pushes onto m_Pending depth first; each settling moves the tail of it
 * into m_Items, so a sort group's members lie before the item that holds their range, and the top
 * level comes last.
 */
#include "engine/render/scene_painter.h"

#include "base/console.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

#include <limits>

template <class Visit>
void ScenePainter::Walk(int first, int end, const Camera& camera, const Visit& visit) {
    const Affine view = camera.worldToScreen();
    for (const Item& item : std::span(m_Items).subspan(first, end - first)) {
        // Layers are tested for each renderer, so a camera may see only part of a group.
        if (!item.renderer)
            Walk(item.firstMember, item.endMember, camera, visit);
        else if (camera.Sees(item.renderer->node().layer()))
            visit(*item.renderer, camera, view);
    }
}

const DrawList& ScenePainter::Paint(const Camera* only) {
    m_List.Reset(Screen::size());
    const int first = GatherAll();
    // The background is laid once, under all the cameras; with no main camera there is none.
    if (const Camera* main = only ? only : Camera::Main()) m_List.AddRect(m_List.clip(), main->backgroundColor);
    const auto end = static_cast<int>(m_Items.size());
    const auto draw = [this](Renderer& renderer, const Camera& camera, const Affine& view) {
        // Set anew each time, as the renderer before may have changed them.
        m_List.transform = view * renderer.node().localToWorld();
        m_List.blend = BlendMode::Normal;
        m_List.tint = {};
        Guarded([&] { renderer.Draw(m_List, camera); });
    };
    if (only) {
        Walk(first, end, *only, draw);
    } else {
        for (const Camera* camera : Camera::All()) Walk(first, end, *camera, draw);
    }
    return m_List;
}

std::vector<std::pair<const Camera*, Renderer*>> ScenePainter::Order() {
    const int first = GatherAll();
    std::vector<std::pair<const Camera*, Renderer*>> order;
    for (const Camera* camera : Camera::All())
        Walk(first, static_cast<int>(m_Items.size()), *camera,
             [&](Renderer& renderer, const Camera& by, const Affine&) { order.emplace_back(&by, &renderer); });
    return order;
}

int ScenePainter::GatherAll() {
    m_Pending.clear();
    m_Items.clear();
    Gather(Scene::Root(), {});
    return Settle(0);
}

void ScenePainter::Gather(const Node& node, Surroundings around) {
    const SortGroup* group = nullptr;
    for (const auto& component : node.components())
        if (const Component& each = *component; typeid(each) == typeid(SortGroup) && each.isActiveAndEnabled())
            group = static_cast<const SortGroup*>(&each);

    const auto height = [&node](bool counts) {
        // The lowest value sorts last within an order; such items tie, and the stable sort leaves
        // them in the tree's order.
        return counts ? node.localToWorld().origin.y : std::numeric_limits<float>::lowest();
    };
    const size_t firstMember = m_Pending.size();
    Surroundings below{around.grouped || group, around.drawnFromAbove};
    for (const auto& component : node.components()) {
        auto* renderer = component->isActiveAndEnabled() ? dynamic_cast<Renderer*>(component.get()) : nullptr;
        // Asks `around`, not `below`, so renderers beside a canvas on its own node are still kept.
        if (!renderer || (around.drawnFromAbove && !renderer->DrawsSubtree() && !renderer->leavesCanvas)) continue;
        m_Pending.push_back({renderer, renderer->order, height(!below.grouped && renderer->SortsByHeight())});
        below.drawnFromAbove |= renderer->DrawsSubtree();
    }
    for (const auto& child : node.children())
        if (child->activeSelf()) Gather(*child, below);

    if (!group) return;
    const int first = Settle(firstMember);
    // A group within a group gets no height either; its range ends where Settle left m_Items.
    m_Pending.push_back({nullptr, group->order, height(!around.grouped), first, static_cast<int>(m_Items.size())});
}

int ScenePainter::Settle(size_t firstPending) {
    const int first = static_cast<int>(m_Items.size());
    m_Items.insert(m_Items.end(), m_Pending.begin() + firstPending, m_Pending.end());
    m_Pending.resize(firstPending);
    // Sorts only the new items: the ranges that groups already hold must stay true.
    std::stable_sort(m_Items.begin() + first, m_Items.end(),
                     [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.y > b.y; });
    return first;
}
