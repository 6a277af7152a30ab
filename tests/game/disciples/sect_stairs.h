// The stairs of the sect's grounds, as its painting draws them.
#pragma once

#include "base/geometry.h"

#include <array>

namespace Moxhaven::Game {

/// The middle of a stair, from half a unit below its foot to half a unit above its head.
struct Stair {
    Vec2 foot, head;

    /// How far `feet` are to the side of its middle, and how far along it from below its foot.
    float Aside(Vec2 feet) const { return std::abs(Cross((head - foot).Normalized(), feet - foot)); }
    float Along(Vec2 feet) const { return Dot((head - foot).Normalized(), feet - foot); }
    float Length() const { return Distance(foot, head); }
};

inline constexpr std::array kStairs{Stair{{5.03f, -4.22f}, {6.49f, -1.51f}}, Stair{{3.36f, 3.75f}, {4.81f, 6.46f}},
                                    Stair{{-2.89f, -3.47f}, {-1.44f, -0.76f}}};
/// How far either side of its middle a stair's rails stand.
constexpr float kStairRails = 0.7f;

} // namespace Moxhaven::Game
