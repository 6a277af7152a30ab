// What the player must tap in the world keeps out from under the display over the sect.
#pragma once

#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

#include <optional>
#include <span>

namespace Moxhaven::Game {

/// How far to move a rectangle of the screen so that it lies on none of `kept`. Each part pushes it one way, from the
/// edge of the `screen` that the part stands nearest, and round its corners on a slope, so that the move changes
/// only as much as the rectangle does. Nothing when it cannot be cleared within `reach` pixels.
std::optional<Vec2> ClearingMove(Rect thing, std::span<const Rect> kept, Rect screen, float reach);

/// On a bubble or a mark over the sect: each frame it stands where it belongs, or near it and clear of the display.
/// Where that cannot be, it hides, as what stands under the display does, until the map is moved. Moved, it keeps off
/// the others too, where they belong and where they are shown: moved onto one, it hides until there is room about it
/// again, unless the two cover each other where they belong anyway. The node's collider, else its sprite, is what must
/// lie clear.
class ClearOfHud : public Component {
    COMPONENT(ClearOfHud, Component)

public:
    /// World units it may go below where it belongs: over a figure's head, lower would be on its face.
    float drop = 1.5f;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrame() override;

private:
    /// In the world, where it would be unmoved.
    Rect HomeBounds() const;
    void Show(bool shown);
    bool moved() const { return m_OnScreen != m_HomeOnScreen; }
    /// Once every one has found its place in the frame: shows each that is clear of the display and of the others.
    static void KeepApart();

    Vec3 m_Home;
    bool m_Hidden = false;
    /// On the screen, where it belongs and where it stands this frame; and whether it is clear of the display there.
    Rect m_HomeOnScreen, m_OnScreen;
    bool m_ClearOfHud = true;

    FIELDS(drop)
};

} // namespace Moxhaven::Game
