/*
 * Guides the player to one node by letting a round hole in a veil close in on it. The command
 * finds the node, restricts presses to it and opens the panel with the node, the radius and the
 * offset. The panel hands these to its image, which works out where the hole settles and then
 * shrinks it frame by frame.
 */
#include "guide/game/optional/ui_clip.h"

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/text/helper_parse.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"

namespace Moxhaven::Game {
namespace {

constexpr float kSmoothTime = 0.3f, kSettled = 0.01f;

} // namespace

// A wrong count is only logged: parameters that are left out keep the defaults of their fields, so
// a finder alone gives radius 0, no offset and a tap that finishes the step.
void UIClipCommand::SetParam(const Args& pv) {
    if (pv.size() != 4) Log::w("UIClipCommand param error");
    if (pv.empty()) return;
    ButtonHackCommand::SetParam(pv);
    if (pv.size() > 1) m_Raduis = Helper::String2Float(TextAt(pv, 1));
    if (pv.size() > 2) m_Offset = Helper::String2Vector3(TextAt(pv, 2), '|');
    if (pv.size() > 3) m_FinishStep = Helper::String2Bool(TextAt(pv, 3));
}

void UIClipCommand::OnStart() {
    const Ref<Node> target = FindTarget();
    if (!target) return;
    LetPressesReachOnly(target);
    UIMgr::S().OpenTopPanel(UIID::UIClipPanel, nullptr, Args{target, m_Raduis, m_Offset});
}

void UIClipCommand::OnFinish(bool forceClean) {
    ButtonHackCommand::OnFinish(forceClean);
    UIMgr::S().ClosePanelAsUIID(UIID::UIClipPanel);
}

void UIClipCommand::OnTargetTapped(Node& target) {
    UiEvents::SendClick(target);
    if (m_FinishStep) FinishStep();
}

void UIClipImage::ShowClip(UiRect& target, float radius, Vec3 offset) {
    // By way of the screen, since the target may be drawn by another camera.
    const Rect onScreen = target.screenRect();
    const Rect bounds =
        Rect::FromCorners(uiRect().ScreenToLocalPoint(onScreen.min()), uiRect().ScreenToLocalPoint(onScreen.max()));
    // Half the diagonal, so that the circle runs through the corners: a target of 60 by 80 gives
    // 50, unless `radius` is larger.
    m_Diameter = std::max(bounds.size().Length() / 2, radius);
    m_Center = bounds.center() + offset.xy();

    const Rect veil = uiRect().rect();
    const Vec2 offCenter = m_Center - veil.center();
    // The start radius reaches the veil's farthest corner, so that nothing is dark at first. With
    // a veil of 800 by 600 and a hole 100 to the right of its center, that is the length of (500,
    // 300), about 583.
    const Vec2 toFarthestCorner = Vec2{std::abs(offCenter.x), std::abs(offCenter.y)} + veil.size() / 2;
    m_Current = std::max(m_Current, toFarthestCorner.Length());
    ShowHole();
}

void UIClipImage::EachFrame() {
    // Close enough to the goal: the hole is no longer rebuilt each frame.
    if (std::abs(m_Current - m_Diameter) < kSettled) return;
    m_Current = SmoothDamp(m_Current, m_Diameter, m_VelocityY, kSmoothTime, Time::deltaTime());
    ShowHole();
}

void UIClipImage::ShowHole() {
    SetHoles({Hole::Circle(m_Center, m_Current)});
}

void UIClipMask::WhenStarted() {
    FrameTarget();
    const Ref<Node> test = Node::Create("Test", &node());
    test->AddComponent<Text>()->SetText("Test");
    test->AddComponent<Button>()->onClick.Add({this, &UIClipMask::FrameTarget});
}

void UIClipPanel::OnPanelOpen(const Args& args) {
    m_ClipImage->ShowClip(UiRect::Of(*args.Get<Ref<Node>>(0)), args.Get<float>(1), args.Get<Vec3>(2));
}

} // namespace Moxhaven::Game
