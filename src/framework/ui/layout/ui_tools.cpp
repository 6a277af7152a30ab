#include "framework/ui/layout/ui_tools.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_events.h"
#include "framework/runtime/core/log.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

void UITools::SetObjectLayer(Node& root, Layer layer) {
    for (Node* node : root.Subtree()) node->SetLayer(static_cast<int>(layer));
}

void UITools::SetCanvasState(Node& root, bool state) {
    for (const Ref<Canvas>& canvas : root.GetComponentsInChildren<Canvas>(true)) canvas->SetEnabled(state);
}

void UITools::SetGraphicRaycasterState(Node& root, bool state) {
    for (const Ref<Raycaster>& raycaster : root.GetComponentsInChildren<Raycaster>(true)) raycaster->SetEnabled(state);
}

void UIHelper::AttachUI(Node* node, Node& parent) {
    if (!node) return;
    // A rectangle hangs from its anchor by its own offset, whoever its parent is.
    node->SetParent(&parent, Keep::Local);
}

void UIHelper::SetUINodeColor(Node* node, Color color) {
    if (!node) return;
    for (const Ref<Graphic>& graphic : node->GetComponentsInChildren<Graphic>(true)) graphic->SetColor(color);
}

bool UIHelper::IsPointOverSceneNode() {
    return (Input::pointerHeld() || Input::pointerUp()) && UiEvents::IsPointerOverUi();
}

std::array<Vec2, 2> RectTransformHelper::GetRectTransformViewPort(UiRect& target) {
    const Ref<Camera> camera = UIMgr::S().uiRoot()->uiCamera();
    const std::array<Vec2, 4> corners = target.worldCorners();
    return {camera->WorldToViewportPoint(corners[0]), camera->WorldToViewportPoint(corners[2])};
}

Ref<Node> UIFinder::FindOrComplain(const Node& parent, const std::string& name, std::string_view complaint) {
    const Ref<Node> child = parent.Find(name);
    if (!child) Log::e(std::string(complaint) + name);
    return child;
}

Ref<Node> UIFinder::FindTransform(const Node* parent, const std::string& name) {
    return parent ? FindOrComplain(*parent, name, "Error Not Find Obj:") : Ref<Node>();
}

} // namespace Brask
