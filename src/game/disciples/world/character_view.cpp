#include "game/disciples/world/character_view.h"

#include "base/random.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/navigation/path_agent.h"
#include "engine/scene/time.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/ground_spots.h"
#include "game/disciples/world/head_widgets.h"
#include "game/model/event_id.h"

namespace Moxhaven::Game {

void CharacterView::Init() {
    m_SkeletonAnim = GetComponentInChildren<Skeleton>(true);
    m_NavAgent = GetComponentInChildren<PathAgent>(true);
    if (!m_Body) m_Body = &m_SkeletonAnim->node();
    m_SkeletonAnim->Initialize(true);
    if (!m_SkeletonAnim->isReady()) return Log::e("The figure has no skeleton to animate: " + node().name());
    m_SkeletonAnim->onEvent.Add({this, [this](const std::string& clip, const std::string&) { HandleEvent(clip); }});
    PlayIdleAnim();
}

void CharacterView::SetController(CharacterController* controller) {
    m_Controller = controller;
}

float CharacterView::Berth() const {
    // Two who keep their feet a head's width apart do not have their heads drawn on each other.
    constexpr float kAtWork = 1;
    const float apart = FaceAt({}).width;
    if (!m_Controller) return apart;
    const CharacterStateID state = m_Controller->CurState();
    return state == CharacterStateID::CollectRes || state == CharacterStateID::Working ? kAtWork : apart;
}

bool CharacterView::Strolls() const {
    if (!m_Controller) return false;
    const CharacterStateID state = m_Controller->CurState();
    return state == CharacterStateID::Wander || state == CharacterStateID::Patrol;
}

Vec2 CharacterView::Velocity() const {
    return m_IsMoving ? m_NavAgent->velocity() : Vec2{};
}

Vec2 CharacterView::WhereIn(float seconds) const {
    return WhereAfter(m_NavAgent->maxSpeed * seconds);
}

float CharacterView::WalkPace() const {
    return m_Controller->characterModel().MoveSpeed();
}

Vec2 CharacterView::WhereAtItsPaceIn(float seconds) const {
    return WhereAfter(m_Pace * seconds);
}

Vec2 CharacterView::WhereAfter(float stride) const {
    Vec2 at = node().position().xy();
    if (!m_IsMoving) return at;
    // Each list holds its next point last: first the corners to the point now walked to, then the points after it.
    for (const std::span<const Vec2> points : {m_NavAgent->corners(), std::span<const Vec2>(m_Way)})
        for (auto next = points.rbegin(); next != points.rend() && stride > 0; ++next) {
            const float leg = Distance(at, *next);
            if (leg >= stride) return at + (*next - at) * (stride / leg);
            stride -= leg, at = *next;
        }
    return at;
}

Vec2 CharacterView::JustStepped() const {
    constexpr double kSettles = 1;
    return !m_IsMoving && Time::time() - m_StoppedAt < kSettles ? m_Stepped : Vec2{};
}

void CharacterView::FallBehind(float share) {
    if (share < Share()) m_SlowedAt = Time::time();
    m_NavAgent->maxSpeed = m_Pace * share;
    // Its steps slow with it, so that its feet do not slide.
    m_SkeletonAnim->SetRate(share);
}

float CharacterView::Share() const {
    return m_IsMoving && m_Pace > 0 ? m_NavAgent->maxSpeed / m_Pace : 1;
}

double CharacterView::SlowedFor() const {
    return Time::time() - m_SlowedAt;
}

void CharacterView::HideFeet(Vec2 feet, float ago) {
    m_FeetHidden = feet, m_FeetHiddenAt = Time::time() - ago;
}

double CharacterView::FeetHiddenFor() const {
    return Time::time() - m_FeetHiddenAt;
}

void CharacterView::DrawAside(Vec2 offset) const {
    // The head's anchor is where it stands in the figure's template.
    constexpr float kHeadHeight = 1.5f;
    m_Body->SetLocalPosition(Vec3(offset));
    if (m_HeadPos) m_HeadPos->SetLocalPosition(Vec3(offset + Vec2{0, kHeadHeight}));
}

float CharacterView::Shown() const {
    return m_SkeletonAnim->color.a;
}

void CharacterView::SetShown(float opacity) const {
    m_SkeletonAnim->color.a = opacity;
}

void CharacterView::SetSkin(int headId) const {
    if (m_Controller->characterCamp() == CharacterCamp::OurCamp) m_SkeletonAnim->SetSkin(Format("tou_{0}", headId));
}

void CharacterView::PlayAnim(std::string_view animName, bool loop, Action onComplete) const {
    m_SkeletonAnim->Play(animName, loop, std::move(onComplete));
}

void CharacterView::PlayIdleAnim() {
    m_NavAgent->Stop();
    m_Way.clear();
    m_IsMoving = false;
    PlayAnim("idle", true);
}

void CharacterView::PlayWalkAnim() const {
    PlayAnim("move", true);
}

void CharacterView::PlayRunAnim() const {
    PlayAnim("run", true);
}

void CharacterView::PlayDeadAnim() const {
    PlayAnim("tumble", false);
}

namespace {

/// Every walk takes a lane of its own, so that those who cross the same stair do not walk in one file.
float AnyLane() {
    return Random::Range(0.f, kWidestLane);
}

} // namespace

void CharacterView::MoveTo(Vec2 point, Action onArrival) {
    PlayWalkAnim();
    SetOff(point, 1, AnyLane(), std::move(onArrival));
}

void CharacterView::RunTo(Vec2 point, Action onArrival) {
    PlayRunAnim();
    SetOff(point, 1.5f, AnyLane(), std::move(onArrival));
}

void CharacterView::StepTo(Vec2 point, Action onArrival) {
    PlayWalkAnim();
    SetOff(point, 1, std::nullopt, std::move(onArrival));
}

void CharacterView::WalkOnTo(Vec2 point, Action onArrival) {
    SetOff(point, m_Pace / WalkPace(), m_Lane, std::move(onArrival));
}

void CharacterView::SetOff(Vec2 point, float pace, std::optional<float> lane, Action onArrival) {
    // Sent off while it steps, it finishes its step first: where the step ends it stands clear of the roofs, which
    // halfway may be too near for it to fade before its feet go under.
    const std::optional<Vec2> stepsTo = Steps() ? std::optional(m_Goal) : std::nullopt;
    m_IsMoving = true, m_Steps = !lane, m_Lane = lane;
    m_SetOffFrom = m_Body->position().xy(), m_Stepped = {};
    // The side-step it aimed at was for its last way, which may have gone elsewhere: until it looks along this one, it
    // steps back toward it, as stepping on could take it too near a wall to step back in time.
    m_AsideAim = {};
    m_OnReachDestinationCallback = std::move(onArrival);
    m_Pace = WalkPace() * pace;
    m_NavAgent->maxSpeed = m_Pace;
    const Vec2 from = stepsTo.value_or(node().position().xy());
    m_Way = lane ? WayInLane(from, point, *lane) : StepWay(from, point);
    if (stepsTo) m_Way.insert(m_Way.begin(), *stepsTo);
    m_Goal = m_Way.back();
    std::ranges::reverse(m_Way);
    WalkOn();
}

void CharacterView::WalkOn() {
    const Vec2 next = m_Way.back();
    m_Way.pop_back();
    m_NavAgent->SetDestination(next, {this, m_Way.empty() ? &CharacterView::OnReach : &CharacterView::WalkOn});
}

void CharacterView::OnReach() {
    if (m_Steps) m_Stepped = m_Body->position().xy() - m_SetOffFrom, m_StoppedAt = Time::time();
    // Whoever asked for the walk may have lost interest, and would leave the figure walking on the spot.
    PlayIdleAnim();
    std::exchange(m_OnReachDestinationCallback, nullptr)();
}

void CharacterView::EachFrame() {
    if (!m_IsMoving || !m_Controller || m_Controller->CurState() == CharacterStateID::Battle) return;
    FaceTo(m_NavAgent->velocity().x > 0 ? -1 : 1);
}

void CharacterView::FaceTo(int dir) const {
    m_Body->SetLocalScale({static_cast<float>(dir), 1, 1});
}

void CharacterView::OnEnterBattleField(Vec3 position, CharacterCamp camp) {
    m_SimPos = node().position();
    AimAside({});
    DrawAside({});
    SetShown(1);
    SetPosition(position);
    m_NavAgent->SetEnabled(false);
    FaceTo(camp == CharacterCamp::OurCamp ? -1 : 1);
}

void CharacterView::OnExitBattleField() {
    SetPosition(m_SimPos);
    m_NavAgent->SetEnabled(true);
}

void CharacterView::ShowBody() const {
    m_Body->SetActive(true);
}

void CharacterView::HideBody() const {
    m_Body->SetActive(false);
}

void CharacterView::SetProgressBarPrecent(float percent) const {
    if (m_WorkProgressBar) m_WorkProgressBar->SetPercent(percent);
}

void CharacterView::ReleaseProgressBar() {
    if (const auto bar = std::exchange(m_WorkProgressBar, nullptr)) SceneNodePoolMgr::S().Recycle(&bar->node());
}

void CharacterView::ReleaseWorkTip() {
    if (const auto tip = std::exchange(m_WorkTip, nullptr)) SceneNodePoolMgr::S().Recycle(&tip->node());
}

void CharacterView::HandleEvent(const std::string& animName) const {
    EventSystem::S().Send(EventID::OnBattleAtkEvent, m_Controller, animName);
}

} // namespace Moxhaven::Game
