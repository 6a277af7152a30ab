#include "game/tasks/battle/battle_floor.h"

#include "base/random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Moxhaven::Game {

namespace {

/// How far from our fighter the enemy comes to meet it, across and in depth.
constexpr Vec2 kReach{1, 0.5f};
/// The spacing of the places that a crowded duel looks through.
constexpr float kGridStep = 0.1f;

} // namespace

std::pair<float, float> BattleFloor::Row(float y) const {
    const float depth = (y - m_Centre.y) / m_Radii.y;
    const float half = m_Radii.x * std::sqrt(std::max(0.0f, 1 - depth * depth));
    return {std::max(m_Low.x, m_Centre.x - half), std::min(m_High.x, m_Centre.x + half)};
}

Vec2 BattleFloor::Clamp(Vec2 place) const {
    const float y =
        std::clamp(place.y, std::max(m_Low.y, m_Centre.y - m_Radii.y), std::min(m_High.y, m_Centre.y + m_Radii.y));
    const auto [left, right] = Row(y);
    return {std::clamp(place.x, left, right), y};
}

bool BattleFloor::Contains(Vec2 place) const {
    constexpr float kSlack = 1e-4f;
    return Distance(Clamp(place), place) <= kSlack;
}

float BattleFloor::Landing(Vec2 from, float x, int facing, bool fallen) const {
    auto [left, right] = Row(Clamp(from).y);
    // A fighter falls on its back, away from the way it faces.
    if (fallen) (facing > 0 ? left : right) += static_cast<float>(facing) * kFallenLength;
    if (left > right) return (left + right) / 2;
    return std::clamp(x, left, right);
}

BattleFloor::DuelSpots BattleFloor::Draw(Vec2 ours, float range) const {
    Vec2 enemy = Clamp(
        {Random::Range(ours.x - kReach.x, ours.x + kReach.x), Random::Range(ours.y - kReach.y, ours.y + kReach.y)});
    const auto [left, right] = Row(enemy.y);
    float beside = Random::Range(0, 100) > 50 ? enemy.x + range : enemy.x - range;
    if (beside < left) beside = enemy.x + range;
    if (beside > right) beside = enemy.x - range;
    if (beside < left || beside > right) {
        // The row is shorter than the attack's range on both sides: the two take its ends.
        const bool roomLeft = enemy.x - left > right - enemy.x;
        beside = roomLeft ? left : right;
        enemy.x = roomLeft ? std::min(right, left + range) : std::max(left, right - range);
    }
    return {enemy, {beside, enemy.y}};
}

BattleFloor::DuelSpots BattleFloor::ChooseDuelSpots(Vec2 ours, float range, const std::vector<Vec2>& taken) const {
    // Enough room counts as much as more of it; then the nearer place wins.
    const auto worth = [&](const DuelSpots& spots) {
        const float room = std::min({Clearance(spots.enemy, taken), Clearance(spots.ours, taken), 1.0f});
        return std::pair{room, -Distance(spots.enemy, ours)};
    };
    DuelSpots best = Draw(ours, range);
    auto bestWorth = worth(best);
    if (bestWorth.first >= 1) return best;

    const float top = std::min(m_High.y, m_Centre.y + m_Radii.y);
    for (float y = std::max(m_Low.y, m_Centre.y - m_Radii.y); y <= top; y += kGridStep) {
        const auto [left, right] = Row(y);
        for (float x = left; x <= right; x += kGridStep) {
            for (const float beside : {x - range, x + range}) {
                if (beside < left || beside > right) continue;
                const DuelSpots spots{{x, y}, {beside, y}};
                if (const auto spotsWorth = worth(spots); spotsWorth > bestWorth) {
                    best = spots;
                    bestWorth = spotsWorth;
                }
            }
        }
    }
    return best;
}

float Clearance(Vec2 spot, const std::vector<Vec2>& taken) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec2 other : taken) {
        // Beside each other or one well in front of the other; figures are taller than they are wide.
        const float apart = std::max(std::abs(spot.x - other.x) / BattleFloor::kElbowRoom.x,
                                     std::abs(spot.y - other.y) / BattleFloor::kElbowRoom.y);
        nearest = std::min(nearest, apart);
    }
    return nearest;
}

} // namespace Moxhaven::Game
