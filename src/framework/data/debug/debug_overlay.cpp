#include "framework/data/debug/debug_overlay.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "framework/runtime/core/defines.h"
#include "framework/runtime/scene/helper_scene.h"

#include <limits>

Ref<Text> Brask::CreateDebugOverlay(Node& owner, Vec2 corner, Color color) {
    const Ref<Node> overlay = Node::Create("Overlay", &owner), label = Node::Create("Lines", overlay);
    Helper::SetLayerRecursively(overlay, LayerDefine::LAYER_UI);
    overlay->AddComponent<Canvas>()->order = std::numeric_limits<int>::max();
    overlay->AddComponent<CanvasScaler>();

    const Ref<Text> text = label->AddComponent<Text>();
    text->SetFontSize(18);
    text->SetColor(color);
    text->raycastTarget = false;
    text->uiRect().SetAnchors(corner, corner);
    text->uiRect().SetPivot(corner);
    // Lines that start at the left edge wrap at the right one; elsewhere the label is as wide as its text.
    if (corner.x == 0) text->uiRect().SetWidth(Screen::DESIGN_WIDTH);
    return text;
}
