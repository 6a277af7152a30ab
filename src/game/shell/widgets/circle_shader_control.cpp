/*
 * Darkens the screen around one or two round holes and lets touches through only at the target.
 * Init and InitTwoTarget run through Aim, which stores the target, radius and centres, then
 * CloseInFrom, whose tween ends by starting Pulse. Both tweens draw through SetRadius, so
 * m_CurrentRadius is the radius last shown. InitAsNoBlack stops before any drawing and leaves only
 * the touch filter.
 */
#include "game/shell/widgets/circle_shader_control.h"

namespace Moxhaven::Game {
namespace {

constexpr Color kVeil = Color::FromBytes(0x0a, 0x22, 0x36, 0xb3);
constexpr float kFarRadius = 2000, kBtnBgRadius = 250, kPulse = 1.15f;

} // namespace

Spotlight& CircleShaderControl::veil() const {
    return *GetComponent<Spotlight>();
}

void CircleShaderControl::WhenEnabled() {
    veil().raycastTarget = true;
    veil().SetColor(Color::Clear());
}

void CircleShaderControl::Init(UiRect* target) {
    Aim(target);
    // Has to follow Aim, which sets m_Radius from the target's half diagonal.
    if (target->node().name() == "BtnBg") m_Radius = kBtnBgRadius;
    CloseInFrom(kFarRadius);
}

void CircleShaderControl::InitTwoTarget(UiRect* target, Vec2 targe2Pos) {
    Aim(target);
    m_Centers.push_back(targe2Pos);
    const Rect screen = veil().uiRect().rect();
    const Vec2 offset = m_Centers.front() - screen.center();
    // Half the screen plus the offset reaches the farthest corner: on a 1000 by 600 screen, a
    // target 200 right and 100 below the centre gives (700, 400), so about 806.
    const Vec2 toFarthestCorner = Vec2{std::abs(offset.x), std::abs(offset.y)} + screen.size() / 2;
    CloseInFrom(std::max(toFarthestCorner.Length(), m_CurrentRadius));
}

void CircleShaderControl::InitAsNoBlack(UiRect* target) {
    EndGuide();
    m_Target = target;
}

void CircleShaderControl::EndGuide() {
    m_Tweener.Kill();
    m_Tweener2.Kill();
}

// By way of the screen, since the target may be drawn by another camera.
Rect CircleShaderControl::TargetRect() const {
    UiRect& own = veil().uiRect();
    const Rect onScreen = m_Target->screenRect();
    return Rect::FromCorners(own.ScreenToLocalPoint(onScreen.min()), own.ScreenToLocalPoint(onScreen.max()));
}

void CircleShaderControl::Aim(UiRect* target) {
    // Comes first, as TargetRect reads m_Target and a tween still running would go on changing the
    // radius.
    InitAsNoBlack(target);
    const Rect rect = TargetRect();
    m_Radius = rect.size().Length() / 2;
    m_Centers = {rect.center()};
}

void CircleShaderControl::CloseInFrom(float radius) {
    veil().SetColor(kVeil);
    SetRadius(radius);
    // Each step starts from the radius the last one left, so it closes faster than a straight
    // line: from 2000 to 100, t = 0.1 gives 1810 and then t = 0.2 gives 1468, not 1620.
    const auto closeIn = [this](float t) { SetRadius(Lerp(m_CurrentRadius, m_Radius, t)); };
    m_Tweener = Tween::Value(this, 0.0f, 1.0f, 0.5f, closeIn).OnComplete({this, &CircleShaderControl::Pulse});
}

void CircleShaderControl::Pulse() {
    const auto resize = [this](float radius) { SetRadius(radius); };
    m_Tweener2 = Tween::Value(this, m_Radius, m_Radius * kPulse, 1, resize).SetLoops(-1, LoopType::Yoyo);
}

void CircleShaderControl::SetRadius(float radius) {
    m_CurrentRadius = radius;
    // The hole stays where touches get through, also when the target is laid out anew or the window is resized.
    if (m_Target && m_Target->isActiveAndEnabled()) m_Centers.front() = TargetRect().center();
    std::vector<Spotlight::Hole> holes;
    holes.reserve(m_Centers.size());
    for (const Vec2 center : m_Centers) holes.push_back(Spotlight::Hole::Circle(center, radius));
    veil().SetHoles(std::move(holes));
}

bool CircleShaderControl::IsRaycastLocationValid(Vec2 screenPoint) {
    // False lets the touch fall through to what lies beneath; with no target the veil catches it
    // everywhere.
    return !m_Target || !m_Target->ContainsScreenPoint(screenPoint);
}

} // namespace Moxhaven::Game
