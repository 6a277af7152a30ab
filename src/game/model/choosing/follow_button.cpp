#include "game/model/choosing/follow_button.h"

namespace Moxhaven::Game {

void FollowButton::Follow(Node* anchor) {
    m_Pos = anchor;
    SetActive(anchor);
    node().SetAsLastSibling(); // In front of the cells.
    AfterFrame();
}

void FollowButton::AfterFrame() {
    if (m_Pos) node().SetPosition(m_Pos->position());
}

} // namespace Moxhaven::Game
