/*
 * Gathers stateless helpers that switch, colour, centre, measure and find nodes of a UI tree. The
 * switches and the colouring walk everything below the root they are given. The finders share
 * FindOrComplain, which does the look-up and the logging, and return an empty reference when
 * nothing is found.
 */
#include "framework/ui/layout/ui_tools.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/scene/node_extensions.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {
namespace {

void CenterPair(Node& first, float firstWidth, Node& second, float secondWidth, float gap) {
    // Widths of 40 and 100 with a gap of 10 span -75 to 75: the first is centred at -55 and the
    // second starts at -25.
    const float left = -(firstWidth + gap + secondWidth) / 2;
    CustomExtensions::SetLocalX(first, left + firstWidth / 2);
    CustomExtensions::SetLocalX(second, left + firstWidth + gap);
}

} // namespace

void UITools::SetObjectLayer(Node& root, Layer layer) {
    for (Node* node : root.Subtree()) node->SetLayer(static_cast<int>(layer));
}

void UITools::SetCanvasState(Node& root, bool state) {
    // True takes in hidden nodes too, so a panel that is shown later already has the right state.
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
    // Replaces each colour and keeps no record of it, so SetUINodeNormal after SetUINodeGrey
    // leaves white, not the colours from before.
    for (const Ref<Graphic>& graphic : node->GetComponentsInChildren<Graphic>(true)) graphic->SetColor(color);
}

bool UIHelper::IsPointOverSceneNode() {
    // The release counts as well, so a tap that ends on UI is still reported in that frame.
    return (Input::pointerHeld() || Input::pointerUp()) && UiEvents::IsPointerOverUi();
}

void UICenterHelper::CenterImageWithText(Image& image, Text& text, float offset) {
    // Takes the image's width as measured without bounds, not the present width of its rectangle.
    CenterPair(image.node(), image.Measure(kUnbounded).x, text.node(), text.preferredWidth(), offset);
}

void UICenterHelper::CenterTextWithText(Text& textOne, Text& textTwo, float offset) {
    CenterPair(textOne.node(), textOne.preferredWidth(), textTwo.node(), textTwo.preferredWidth(), offset);
}

std::array<Vec2, 2> RectTransformHelper::GetRectTransformViewPort(UiRect& target) {
    const Ref<Camera> camera = UIMgr::S().uiRoot()->uiCamera();
    const std::array<Vec2, 4> corners = target.worldCorners();
    // Corners 0 and 2 are diagonal, which is enough to describe an upright rectangle.
    return {camera->WorldToViewportPoint(corners[0]), camera->WorldToViewportPoint(corners[2])};
}

Ref<Node> UIFinder::FindOrComplain(const Node& parent, const std::string& name, std::string_view complaint) {
    const Ref<Node> child = parent.Find(name);
    if (!child) Log::e(std::string(complaint) + name);
    return child;
}

Ref<Node> UIFinder::FindTransform(const Node* parent, const std::string& name) {
    // A null parent gives an empty reference without a log entry; only a failed search is logged.
    return parent ? FindOrComplain(*parent, name, "Error Not Find Obj:") : Ref<Node>();
}

} // namespace Brask
