#pragma once

#include "engine/render/draw_list.h"

#include <utility>
#include <vector>

class Camera;
class Node;
class Renderer;

/// Turns the scene into a draw list, camera by camera.
class ScenePainter {
public:
    /// The list is good until the next call. With `only`, the other cameras are left out.
    const DrawList& Paint(const Camera* only = nullptr);
    /// The renderers in the order that `Paint` draws them, each with the camera that draws it. A canvas paints its
    /// widgets, and the renderers among them, in its turn.
    std::vector<std::pair<const Camera*, Renderer*>> Order();

private:
    /// A renderer, or a sort group with the range of m_Items that it holds.
    struct Item {
        Renderer* renderer;
        int order;
        float y;
        int firstMember, endMember;
    };

    struct Surroundings {
        bool grouped = false, drawnFromAbove = false;
    };

    void Gather(const Node& node, Surroundings around);
    /// Sorts the whole scene into m_Items, and answers where its items begin.
    int GatherAll();
    template <class Visit>
    void Walk(int first, int end, const Camera& camera, const Visit& visit);
    /// Sorts the pending items from there on into m_Items, and answers where they begin.
    int Settle(size_t firstPending);

    DrawList m_List;
    std::vector<Item> m_Pending, m_Items;
};
