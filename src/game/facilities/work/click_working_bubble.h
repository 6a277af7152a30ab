#pragma once

#include "base/args.h"
#include "game/facilities/work/bubble_view.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

/// Shows the offer of work of the facility above it, and takes it up when it is tapped.
class ClickWorkingBubble : public Component {
    COMPONENT(ClickWorkingBubble, Component)

public:
    void OnClicked();

private:
    void WhenCreated() override;
    void ShowWorkBubble(int key, const Args& param);
    void SetOffering(bool offering);
    FacilityType Type() const;

    Ref<Node> m_BubbleView;

    FIELDS(m_BubbleView)
};

class WorkingBubbleView : public BubbleViewOf<ClickWorkingBubble, 100> {
    COMPONENT(WorkingBubbleView, BubbleView)
};

} // namespace Moxhaven::Game
