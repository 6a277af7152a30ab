/*
 * Gives renderers a drawing order counted from a canvas's own, and takes them out of the canvas's
 * turn. Both components and the helper end in Order, which sets the two fields together.
 */
#include "framework/ui/effects/effect_order.h"

namespace Brask {
namespace {

void Order(Renderer& renderer, int order) {
    renderer.order = order;
    renderer.leavesCanvas = true;
}

void OrderEffects(const Node& root, bool includeInactive, int order) {
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(includeInactive)) {
        // A canvas found among the renderers keeps the order it has.
        if (!renderer.As<Canvas>()) Order(*renderer, order);
    }
}

} // namespace

void SortingOrderObserver::OnSortingOrderUpdate() {
    if (m_Renderer && m_TargetCanvas) Order(*m_Renderer, m_TargetCanvas->order + m_OrderOffset);
}

void SetEffectOrder::SetOrder() const {
    // Hidden renderers are passed over here, whereas AddUIEffect orders them as well.
    if (parentCanvas) OrderEffects(node(), false, parentCanvas->order + offset);
}

// On a canvas of order 10, an offset of 5 gives 15; with no canvas it gives 5.
int UIEffectHelper::GetLayerOffset(const Node* parent, int offsetOrder) {
    const Canvas* canvas = parent ? Canvas::Of(*parent) : nullptr;
    return offsetOrder + (canvas ? canvas->order : 0);
}

void UIEffectHelper::AddUIEffect(Node* parent, Node* effectRoot, int offsetOrder) {
    if (!parent || !effectRoot) return;
    effectRoot->SetParent(parent);
    for (Node* node : effectRoot->Subtree()) node->SetLayer(parent->layer());
    OrderEffects(*effectRoot, true, GetLayerOffset(parent, offsetOrder));
}

} // namespace Brask
