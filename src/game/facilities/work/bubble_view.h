// The bubbles that float over the sect and wait for a tap.
#pragma once

#include "engine/input/collider.h"
#include "game/model/clicked_handler.h"
#include "game/model/input_observer.h"

namespace Moxhaven::Game {

/// A tap target on the layer "Bubble", beside its collider. It pops up when shown, and then sways.
class BubbleView : public Component, public IInputObserver, public IClickedHandler {
    COMPONENT(BubbleView, Component)

public:
    bool On_TouchStart(const Gesture& gesture) final;

private:
    void WhenCreated() final;
    void WhenEnabled() final;
    void EachFrame() final;
    void Pose();

    Ref<Node> m_Picture;
    float m_Age = 0;

    FIELDS(m_Picture)
};

/// Hands its taps to the `Target` above it.
template <class Target, int SortingLayer>
class BubbleViewOf : public BubbleView {
public:
    void OnClicked() final { GetComponentInParent<Target>()->OnClicked(); }
    int GetSortingLayer() const final { return SortingLayer; }
};

} // namespace Moxhaven::Game
