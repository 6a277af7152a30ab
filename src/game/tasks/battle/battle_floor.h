#pragma once

#include "base/geometry.h"

#include <utility>

namespace Moxhaven::Game {

/// The battle area, where duels meet, and the paved ellipse that every arena is drawn with round it, less the breadth
/// of a figure's feet, so that whoever stands in the area stands on the paving.
class BattleFloor {
public:
    /// How far behind its feet a fallen fighter's head comes to lie.
    static constexpr float kFallenLength = 1.1f;
    /// How far beyond the area's side a fallen head may lie and still be seen whole: the battle camera shows a little
    /// more than a figure's width beside the area.
    static constexpr float kHeadRoom = 0.45f;

    constexpr BattleFloor(Vec2 low, Vec2 high, Vec2 centre, Vec2 radii)
        : m_Low(low), m_High(high), m_Centre(centre), m_Radii(radii) {}

    bool InArea(Vec2 place) const;
    bool OnPaving(Vec2 place) const;
    /// On the paving, and within the head room beside the area.
    bool HoldsHead(Vec2 head) const;

    /// Where a fighter slid towards `x` comes to rest: in the area, and a fallen one where its head is held.
    float Landing(Vec2 from, float x, int facing, bool fallen) const;

    struct DuelSpots {
        Vec2 enemy, ours;
    };
    /// Where a duel meets: the enemy at a place drawn near `ours`, ours an attack's range beside it at the same
    /// height, on a side drawn at random.
    DuelSpots ChooseDuelSpots(Vec2 ours, float range) const;
    /// The same for a place and a side already drawn. The place is brought into the area, and ours stands to its
    /// right when `side` is above 50, unless that leaves the area; on its left unless that does.
    DuelSpots Meet(Vec2 place, int side, float range) const;

private:
    /// The stretch of x where a head is held at height y.
    std::pair<float, float> HeadRow(float y) const;

    Vec2 m_Low, m_High, m_Centre, m_Radii;
};

} // namespace Moxhaven::Game
