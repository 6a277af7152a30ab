/*
 * Slides menu buttons and drawers between a folded and an unfolded place, with times worked out
 * from distance and speed. Both kinds of menu keep a popped flag that a click reverses, and stop
 * running slides before they start new ones, so a click in the middle of a slide turns it round
 * from where it is. The button menus use their children from the last to the first, and both
 * filling and sliding rely on that order.
 */
#include "framework/ui/widgets/popup_menus.h"

#include "engine/animation/tween.h"
#include "engine/ui/widgets.h"
#include "framework/ui/layout/ui_tools.h"

namespace Brask {
namespace {

// 100 units at a speed of 200 take 0.5 seconds; a speed of 0 or less gives a time of 0.
float SlideTime(const Node& node, Vec3 to, float speed) {
    return speed > 0 ? Distance(node.localPosition(), to) / speed : 0;
}

void TurnArrow(Image* arrow, float degrees, float duration) {
    if (!arrow) return;
    Tween::KillAll(&arrow->node());
    Tween::Rotate(arrow->node(), degrees, duration);
}

} // namespace

void CustomPopopMeau::WhenCreated() {
    // The count must come before Pull, which hides the children beyond it at once and the others
    // when they arrive.
    CountButtons();
    m_ControllerButton->onClick.Add({this, &CustomPopopMeau::OnClickSelf});
    Pull();
}

std::vector<Ref<Node>> CustomPopopMeau::ReadyButtons() const {
    std::vector<Ref<Node>> buttons = m_ContextRoot->Children();
    std::ranges::reverse(buttons);
    // Without this, a Pull still under way could hide a button that Pop has just shown.
    for (const Ref<Node>& button : buttons) Tween::KillAll(button);
    // After the reversal the unused children are at the back: with five children and a count of 3,
    // children 4, 3 and 2 stay and 1 and 0 are hidden.
    for (; std::ssize(buttons) > m_ButtonCount; buttons.pop_back()) buttons.back()->SetActive(false);
    return buttons;
}

void CustomPopopMeau::Pop() {
    if (!m_ContextRoot) return;
    m_IsPopped = true;
    Vec2 offset = m_Direction * lead();
    float duration = 0;
    for (const Ref<Node>& button : ReadyButtons()) {
        button->SetActive(true);
        // Each button's own size is added before it is placed: with a lead of 4, direction (0, 1)
        // and buttons 30 high, they go to 34, 64 and 94.
        offset += UiRect::Of(*button).size() * m_Direction;
        duration = SlideTime(*button, offset, m_AnimSpeed);
        Tween::LocalMove(*button, offset, duration);
    }
    // The arrow takes the time of the last button, or 0 when there are no buttons.
    RotateDirImage(180, duration);
}

void CustomPopopMeau::Pull() {
    if (!m_ContextRoot) return;
    m_IsPopped = false;
    float duration = 0;
    for (const Ref<Node>& button : ReadyButtons()) {
        duration = SlideTime(*button, {}, m_AnimSpeed);
        Tween::LocalMove(*button, {}, duration).OnComplete([button] { button->SetActive(false); });
    }
    RotateDirImage(0, duration);
}

void PopupMenu::SetControllerButtonText(std::string text) {
    UIFinder::Find<Text>(m_ControllerButton->node(), "Text")->SetText(std::move(text));
}

bool PopupMenu::AddSubButton(std::string name, Action listener) {
    const Ref<Node> button = AddCustomSubButton(std::move(listener));
    if (button) UIFinder::Find<Text>(*button, "Text")->SetText(std::move(name));
    return button;
}

Ref<Node> PopupMenu::AddCustomSubButton(Action listener) {
    if (m_ButtonCount >= m_ContextRoot->childCount()) return nullptr;
    // Counts down from the last child, to match ReadyButtons: of five children the first call
    // takes 4, the next 3.
    const Ref<Node> child = m_ContextRoot->GetChild(m_ContextRoot->childCount() - ++m_ButtonCount);
    Signal<>& onClick = child->GetComponent<Button>()->onClick;
    // ResetSubButtons only sets the count to 0, so a reused child still has its former listener.
    onClick.Clear();
    onClick.Add(std::move(listener));
    return child;
}

void PopupMenu::RotateDirImage(float degrees, float duration) {
    TurnArrow(m_DirImage, degrees, duration);
}

float PopupAction::PopItem::SlideTo(Vec3 position, float arrowDegrees) {
    const float duration = SlideTime(node(), position, m_AnimSpeed);
    Tween::KillAll(&node());
    Tween::LocalMove(node(), position, duration);
    TurnArrow(m_DirImage, arrowDegrees, duration);
    return duration;
}

void PopupAction::WhenCreated() {
    if (m_ControlButton) m_ControlButton->onClick.Add({this, &PopupAction::OnClickControlButton});
    // The flag starts as false, so this call passes the check in SetPopped and slides the drawers
    // to their popped places.
    Pop();
}

void PopupAction::SetPopped(bool popped) {
    if (std::exchange(m_IsPopped, popped) == popped) return;
    for (const Ref<PopItem>& item : m_PopItemArray) popped ? item->Pop() : item->Pull();
}

void PopButton::OnPointerDown(const PointerEvent&) {
    node().SetLocalScale(m_ClickDownScale);
}

void PopButton::OnPointerUp(const PointerEvent&) {
    node().SetLocalScale(m_NormalScale);
}

} // namespace Brask
