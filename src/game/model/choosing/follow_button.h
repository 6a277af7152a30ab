#pragma once

#include "engine/ui/button.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The confirm button of a grid in which one cell is chosen: it hangs under that cell. It is hidden until then.
class FollowButton : public Component {
    COMPONENT(FollowButton, Component)

public:
    /// Null hides it.
    void Follow(Node* anchor);
    Button& button() const { return *GetComponent<Button>(); }

private:
    void AfterFrame() override;

    Ref<Node> m_Pos;
};

} // namespace Moxhaven::Game
