// Playing a clip by name, on whichever kind of figure.
#pragma once

#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

class Animator;
class Skeleton;

namespace Moxhaven::Game {

class IAnimateController {
public:
    virtual ~IAnimateController() = default;
    virtual void PlayAnim(const std::string& anim, bool loop) = 0;
};

class AnimController2D final : public IAnimateController {
public:
    /// Whatever the skeleton plays goes on.
    explicit AnimController2D(Skeleton& skeleton);
    void PlayAnim(const std::string& anim, bool loop) override;

private:
    Ref<Skeleton> m_Skeleton;
};

/// The animator's own state decides whether a clip loops. One that plays already is not begun again.
class AnimController3D final : public IAnimateController {
public:
    explicit AnimController3D(Animator* animator);
    void PlayAnim(const std::string& anim, bool loop) override;

private:
    Ref<Animator> m_Animator;
};

/// Looks the shaders of the skeletons below it up again by name: after its first frame, and on the developer's key O.
class SkeletonShaderRebind : public Component {
    COMPONENT(SkeletonShaderRebind, Component)

private:
    void WhenStarted() override { StartRoutine(BindSoon()); }
    void EachFrame() override;
    Routine BindSoon();
    void Rebind() const;

    bool m_NeedBindAgain = false; ///< Once more, two seconds later.

    FIELDS(m_NeedBindAgain)
};

} // namespace Moxhaven::Game
