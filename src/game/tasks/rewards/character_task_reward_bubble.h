#pragma once

#include "engine/scene/node.h"
#include "game/model/input_observer.h"

class Collider;

namespace Moxhaven::Game {

class CharacterController;

/// Hangs beside each disciple of an unclaimed task. A touch on any of them claims it.
class CharacterTaskRewardBubble : public Component, public IInputObserver {
    COMPONENT(CharacterTaskRewardBubble, Component)

public:
    void SetController(CharacterController* controller);

    bool On_TouchStart(const Gesture& gesture) override;
    int GetSortingLayer() const override { return 200; }

private:
    void WhenCreated() override;
    static void Claim(int taskId);

    Ref<Collider> m_Collider;
    Ref<CharacterController> m_CharacterController;
};

} // namespace Moxhaven::Game
