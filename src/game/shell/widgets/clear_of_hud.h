// What the player must tap in the world keeps out from under the display over the sect.
#pragma once

#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

#include <span>

namespace Moxhaven::Game {

/// How far to move a rectangle of the screen so that it lies on none of `kept`, the least way that keeps its centre
/// on `screen`. Zero when it lies clear already, or when its centre is off the screen, where a drag must bring it
/// first.
Vec2 ClearingMove(Rect thing, std::span<const Rect> kept, Rect screen);

/// On a bubble or a mark over the sect: each frame it stands where it belongs, or as near as the display allows.
/// The node's collider, else its sprite, is what must lie clear.
class ClearOfHud : public Component {
    COMPONENT(ClearOfHud, Component)

protected:
    void WhenEnabled() override { m_Home = node().localPosition(); }
    void WhenDisabled() override { node().SetLocalPosition(m_Home); }
    void AfterFrame() override;

private:
    /// In the world, where it would be unmoved.
    Rect HomeBounds() const;

    Vec3 m_Home;
};

} // namespace Moxhaven::Game
