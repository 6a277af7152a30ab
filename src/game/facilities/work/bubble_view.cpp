/*
 * Animates a bubble and finds out whether a touch landed on it. m_Age restarts at each showing and
 * drives both the pop and the sway; a touch that hits this node's own collider is passed to
 * OnClicked and answered with true.
 */
#include "game/facilities/work/bubble_view.h"

#include "engine/animation/ease.h"
#include "engine/scene/time.h"
#include "game/shell/input/input_mgr.h"

#include <cmath>

namespace Moxhaven::Game {

namespace {

constexpr float kPopSeconds = 0.3f, kSwayHeight = 0.04f, kSwaySpeed = 2.6f;

} // namespace

void BubbleView::WhenCreated() {
    InputMgr::S().AddTouchObserver(this);
}

bool BubbleView::On_TouchStart(const Gesture& gesture) {
    if (gesture.isOverUI || !isActiveAndEnabled()) return false;
    const Ref<Collider> hit = Collider::AtScreenPoint(gesture.position, MaskOf(Layer::Bubble));
    if (!hit || &hit->node() != &node()) return false;
    OnClicked();
    return true;
}

void BubbleView::WhenEnabled() {
    m_Age = 0;
    // Posed at once, so that the picture does not appear for a frame at its old size.
    Pose();
}

void BubbleView::EachFrame() {
    m_Age += Time::deltaTime();
    Pose();
}

void BubbleView::Pose() {
    const float size = EaseCurve{Ease::OutBack}.At(std::min(m_Age / kPopSeconds, 1.0f));
    m_Picture->SetLocalScale({size, size, 1});
    // Each has its own phase, so that they do not all bob in step.
    m_Picture->SetLocalPosition({0, kSwayHeight * std::sin(m_Age * kSwaySpeed + node().position().x), 0});
}

} // namespace Moxhaven::Game
