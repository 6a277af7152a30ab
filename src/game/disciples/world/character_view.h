#pragma once

#include "engine/scene/node.h"
#include "game/model/battle_types.h"

#include <limits>

class PathAgent;
class Skeleton;

namespace Moxhaven::Game {

class CharacterController;
class CharacterWorkProgressBar;
class CharacterWorkTip;

/// The figure of a disciple or an enemy: its clips, its walking, its facing and what hangs over its head.
/// Every event of a clip goes out as `OnBattleAtkEvent` {controller, the clip's name}.
class CharacterView : public Component {
    COMPONENT(CharacterView, Component)

public:
    /// Begins a new life, which a pooled figure may do many times.
    void Init();
    void SetController(CharacterController* controller);
    void SetSkin(int headId) const;

    /// `onComplete` is called at the end of every loop.
    void PlayAnim(std::string_view animName, bool loop, Action onComplete = {}) const;
    /// Also stops where it stands, which is no arrival.
    void PlayIdleAnim();
    void PlayWalkAnim() const;
    void PlayRunAnim() const;
    void PlayDeadAnim() const;

    /// The callback runs once, unless another walk or a stop comes first.
    void MoveTo(Vec2 point, Action onArrival);
    void RunTo(Vec2 point, Action onArrival);
    /// A walk to a spot in plain view, straight, and so taking no lane by chance.
    void StepTo(Vec2 point, Action onArrival);
    /// Walks on to `point` instead, at the same pace and in the same lane as the walk it is on.
    void WalkOnTo(Vec2 point, Action onArrival);
    /// At once, and through anything.
    void Move(Vec2 offset) { SetPosition(node().position() + Vec3(offset)); }
    /// Moved so while it steps, it no longer does, and a walk sent then sets off from there; sent on from there, it
    /// takes no lane, as the walk it was on took none. Nor were its feet hidden anywhere near.
    void SetPosition(Vec3 position) {
        node().SetPosition(position);
        m_Steps = false, m_FeetHiddenAt = kNever;
    }
    bool IsMoving() const { return m_IsMoving; }
    /// Whether it walks a step, straight to a spot in plain view, rather than a walk that takes a lane.
    bool Steps() const { return m_IsMoving && m_Steps; }
    /// The step it has taken, as drawn from where it set off to where it stopped, while it has stood less than a second
    /// since; else none. Stepping straight back then would read as a twitch.
    Vec2 JustStepped() const;
    /// Where it stands, or will once it has walked there.
    Vec2 StandingPoint() const { return m_IsMoving ? m_Goal : node().position().xy(); }
    /// How far from its feet another stands clear of it: farther from one at work or collecting, whose tool swings.
    float Berth() const;
    /// Whether it strolls about the grounds, as one on patrol does too.
    bool Strolls() const;
    /// In world units a second, while it walks.
    Vec2 Velocity() const;
    /// Where it will be on its way, round its bends, in `seconds` at its pace; where the walk ends if that is sooner.
    Vec2 WhereIn(float seconds) const;
    /// Where it will be on its way in `seconds` at its walk's own pace, as once it is no longer slowed.
    Vec2 WhereAtItsPaceIn(float seconds) const;
    /// Its walk's own pace, in world units a second, however it is slowed.
    float Pace() const { return m_Pace; }
    /// The pace of a walk or a step that it sets off on, in world units a second; a run is half as fast again.
    float WalkPace() const;
    /// Walks at `share` of its walk's own pace, with its steps as slow: less than 1 while behind another, 1 to walk at
    /// that pace again.
    void FallBehind(float share);
    /// The share of its walk's own pace that it walks at: 1 unless it has fallen behind another.
    float Share() const;
    /// How long since it last walked slower than the frame before.
    double SlowedFor() const;

    /// How far from its feet the figure and what hangs over its head are drawn: a walker's side-step, which leaves
    /// where it walks as it was.
    Vec2 DrawnAside() const { return m_Body->localPosition().xy(); }
    void DrawAside(Vec2 offset) const;
    /// Where it steps aside to, while it walks.
    Vec2 AsideAim() const { return m_AsideAim; }
    void AimAside(Vec2 offset) { m_AsideAim = offset; }
    /// Tells it that its feet, as drawn at `feet` `ago` seconds before the end of this frame's walk, were hidden under
    /// a building's picture.
    void HideFeet(Vec2 feet, float ago);
    /// Where its feet, as drawn, were last hidden under a building's picture, and how long since: forever if they have
    /// not been since it was put where it is.
    Vec2 FeetLastHidden() const { return m_FeetHidden; }
    double FeetHiddenFor() const;
    /// How opaque it is drawn, from 0 to 1.
    float Shown() const;
    void SetShown(float opacity) const;

    /// The body's scale: the art faces left, so -1 faces right.
    void FaceTo(int dir) const;
    void FaceToRight() const { FaceTo(-1); }
    void FaceToLeft() const { FaceTo(1); }
    /// 1 when facing right, else -1.
    int GetFaceDir() const { return m_Body->localScale().x < 0 ? 1 : -1; }

    void OnEnterBattleField(Vec3 position, CharacterCamp camp);
    void OnExitBattleField();

    Ref<Node> Body() const { return m_Body; }
    Ref<Node> FootAnchor() const { return m_FootAnchor; }
    void ShowBody() const;
    void HideBody() const;

    Vec3 GetHeadPos() const { return m_HeadPos ? m_HeadPos->position() : node().position(); }
    /// What hangs over the figure goes with it when it is drawn aside.
    Node& HeadAnchor() const { return m_HeadPos ? *m_HeadPos : node(); }
    Vec3 GetTaskRewardBubblePos() const { return node().position() + Vec3(0, -0.04f, 0); }

    Ref<CharacterWorkProgressBar> WorkProgressBar() const { return m_WorkProgressBar; }
    void SetProgressBar(Ref<CharacterWorkProgressBar> bar) { m_WorkProgressBar = std::move(bar); }
    void SetProgressBarPrecent(float percent) const;
    void ReleaseProgressBar();
    void SetWorkTip(Ref<CharacterWorkTip> tip) { m_WorkTip = std::move(tip); }
    void ReleaseWorkTip();

private:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    void EachFrame() override;
    /// Sets off in a walk's `lane`, or as a step where there is none.
    void SetOff(Vec2 point, float pace, std::optional<float> lane, Action onArrival);
    /// Where it will be once it has walked on `stride` along its way, round its bends; where the walk ends if sooner.
    Vec2 WhereAfter(float stride) const;
    void WalkOn();
    void OnReach();
    void HandleEvent(const std::string& animName) const;

    OptionalRef<Node> m_Body, m_HeadPos, m_FootAnchor;
    Ref<CharacterController> m_Controller;
    Ref<Skeleton> m_SkeletonAnim;
    Ref<PathAgent> m_NavAgent;
    Action m_OnReachDestinationCallback;
    bool m_IsMoving = false;
    bool m_Steps = false;
    std::vector<Vec2> m_Way; ///< The points still to walk through; the next is last.
    Vec2 m_Goal;             ///< The end of the walk.
    Vec2 m_SetOffFrom;       ///< Where the walk began, as drawn.
    Vec2 m_Stepped;          ///< The last walk, when it was a step that ended.
    double m_StoppedAt = 0;  ///< When it ended.
    double m_SlowedAt = 0;   ///< When it last walked slower than the frame before.
    float m_Pace = 0;        ///< The walk's own, in world units a second.
    Vec3 m_SimPos;           ///< Where it stood on the grounds before a battle.
    Vec2 m_AsideAim;
    std::optional<float> m_Lane; ///< That of the walk, or none for a step.

    double m_FeetHiddenAt = kNever; ///< When its feet were last hidden under a building's picture.
    Vec2 m_FeetHidden;              ///< Where, as drawn.

    Ref<CharacterWorkProgressBar> m_WorkProgressBar;
    Ref<CharacterWorkTip> m_WorkTip;

    FIELDS(m_Body, m_HeadPos, m_FootAnchor)
};

class CharacterView_Enemy : public CharacterView {
    COMPONENT(CharacterView_Enemy, CharacterView)
};

} // namespace Moxhaven::Game
