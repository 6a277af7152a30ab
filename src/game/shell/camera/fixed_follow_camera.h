#pragma once

#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Added to the camera's node, it trails a target within fixed bounds.
class FixedFollowCamera : public Component {
    COMPONENT(FixedFollowCamera, Component)

public:
    /// The one created last.
    static inline Ref<FixedFollowCamera> Instance;

    void SetTarget(Node* tar);
    /// Back to where the camera was when the target was set.
    void ResetPosition() { node().SetPosition(startPosition); }
    /// The zoom goes on after this component is gone.
    void TweenOrthoSize(float value);
    void DestorySelf() { Destroy(); }

    Ref<Node> target;
    float smoothTime = 0.1f;
    Vec3 offset;

private:
    void WhenCreated() override { Instance = this; }
    void EachFrame() override;

    float xVelocity = 0, yVelocity = 0;
    Vec3 startPosition;
};

} // namespace Moxhaven::Game
