// What the scene shows of the spots that fill by themselves.
#pragma once

#include "base/args.h"
#include "game/facilities/work/bubble_view.h"

namespace Moxhaven::Game {

/// Shows a spot's bubble while there is enough to harvest.
class ClickCollectableItem : public Component {
    COMPONENT(ClickCollectableItem, Component)

public:
    void OnClicked();

private:
    void WhenCreated() override;
    void OnCountChange(int key, const Args& param);

    int id = 0;
    Ref<Node> CollectView;
    /// The tutorial's first unit: the bubble stays until it is tapped, however little there is.
    bool isGuide = false;

    FIELDS(id, CollectView)
};

class CollectItemView : public BubbleViewOf<ClickCollectableItem, 1> {
    COMPONENT(CollectItemView, BubbleView)
};

/// The lotus pond, which blooms while some spot is half full.
class CollectItemState : public Component {
    COMPONENT(CollectItemState, Component)

private:
    void WhenCreated() override;
    void SetFull(bool full);

    Ref<Node> Lotus, Lotus_Full;

    FIELDS(Lotus, Lotus_Full)
};

} // namespace Moxhaven::Game
