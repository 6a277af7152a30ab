/*
 * Sets a node's height from the lowest and highest edges of its active children; inactive ones and
 * those without a UiRect do not count.
 */
#include "game/shell/widgets/small_widgets.h"

#include "engine/ui/ui_rect.h"

namespace Moxhaven::Game {

void ContentSizeFitter::BuildRect() {
    std::vector<float> edges;
    for (const Node* child : node().Children()) {
        const Ref<UiRect> childRect = child->GetComponent<UiRect>();
        if (!childRect || !child->activeSelf()) continue;
        const Rect rect = childRect->rect();
        for (const float edge : {rect.min().y, rect.max().y}) edges.push_back(child->localPosition().y + edge);
    }
    // Children spanning -50 to 0 and -100 to -60 give 100.
    const float span = edges.empty() ? 0 : std::ranges::max(edges) - std::ranges::min(edges);
    UiRect::Of(node()).SetHeight(span + offset);
}

} // namespace Moxhaven::Game
