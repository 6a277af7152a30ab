#pragma once

#include "base/geometry.h"

#include <vector>

namespace Moxhaven::Game {

/// Where fighters may set their feet: the paved ellipse that every arena is drawn with, kept clear of its rim and of
/// the screen's edge, and never beyond the battle area.
class BattleFloor {
public:
    /// Two fighters closer than this both across and in depth are drawn over each other.
    static constexpr Vec2 kElbowRoom{1, 1.25f};
    /// How far behind its feet a fallen fighter's head comes to lie.
    static constexpr float kFallenLength = 1.1f;

    constexpr BattleFloor(Vec2 centre, Vec2 radii, Vec2 low, Vec2 high)
        : m_Centre(centre), m_Radii(radii), m_Low(low), m_High(high) {}

    /// The stretch of x that is floor at height y, once y is on the floor.
    std::pair<float, float> Row(float y) const;
    /// The nearest place on the floor at the same height, or the nearest height.
    Vec2 Clamp(Vec2 place) const;
    bool Contains(Vec2 place) const;

    /// Where a fighter slid towards `x` comes to rest; a fallen one keeps its head on the floor as well.
    float Landing(Vec2 from, float x, int facing, bool fallen) const;

    struct DuelSpots {
        Vec2 enemy, ours;
    };
    /// Where a duel meets: the enemy near `ours`, ours an attack's range beside it at the same height. Both stand on
    /// the floor, and clear of `taken` wherever there is room for that.
    DuelSpots ChooseDuelSpots(Vec2 ours, float range, const std::vector<Vec2>& taken) const;

private:
    /// Spots drawn at random near `ours`, crowded or not.
    DuelSpots Draw(Vec2 ours, float range) const;

    Vec2 m_Centre, m_Radii, m_Low, m_High;
};

/// How near `spot` comes to the nearest of `taken`, in elbow rooms: 1 or more is clear.
float Clearance(Vec2 spot, const std::vector<Vec2>& taken);

} // namespace Moxhaven::Game
