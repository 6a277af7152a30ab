/*
 * Keeps fighters inside a rectangle and the heads of the fallen on the ellipse around it.
 * ChooseDuelSpots makes the random draws and leaves the geometry to Meet, while Landing and
 * HoldsHead share the limits from HeadRow.
 */
#include "game/tasks/battle/battle_floor.h"

#include "base/random.h"

#include <algorithm>
#include <cmath>

namespace Moxhaven::Game {

namespace {

/// How far from our fighter the enemy comes to meet it, across and in depth.
constexpr Vec2 kReach{1, 0.5f};

} // namespace

bool BattleFloor::InArea(Vec2 place) const {
    return place.x >= m_Low.x && place.x <= m_High.x && place.y >= m_Low.y && place.y <= m_High.y;
}

bool BattleFloor::OnPaving(Vec2 place) const {
    const Vec2 off = place - m_Centre;
    return std::pow(off.x / m_Radii.x, 2.0f) + std::pow(off.y / m_Radii.y, 2.0f) <= 1;
}

bool BattleFloor::HoldsHead(Vec2 head) const {
    const auto [left, right] = HeadRow(head.y);
    return OnPaving(head) && head.x >= left && head.x <= right;
}

std::pair<float, float> BattleFloor::HeadRow(float y) const {
    const float depth = (y - m_Centre.y) / m_Radii.y;
    // Solves the ellipse for x at this height. Above or below it, the max keeps the root from a
    // negative number and the half width is 0.
    const float half = m_Radii.x * std::sqrt(std::max(0.0f, 1 - depth * depth));
    return {std::max(m_Centre.x - half, m_Low.x - kHeadRoom), std::min(m_Centre.x + half, m_High.x + kHeadRoom)};
}

float BattleFloor::Landing(Vec2 from, float x, int facing, bool fallen) const {
    float left = m_Low.x, right = m_High.x;
    if (fallen) {
        // A fighter falls on its back, away from the way it faces.
        const auto [headLeft, headRight] = HeadRow(from.y);
        // Facing right, the head lies to the left: a head limit of 37.55 puts the feet at 38.65 or
        // beyond.
        if (facing > 0) left = std::max(left, headLeft + kFallenLength);
        if (facing < 0) right = std::min(right, headRight - kFallenLength);
    }
    // The limits can cross where the row is short, and std::clamp requires them in order.
    if (left > right) return (left + right) / 2;
    return std::clamp(x, left, right);
}

BattleFloor::DuelSpots BattleFloor::ChooseDuelSpots(Vec2 ours, float range) const {
    const float x = Random::Range(ours.x - kReach.x, ours.x + kReach.x);
    const float y = Random::Range(ours.y - kReach.y, ours.y + kReach.y);
    return Meet({x, y}, Random::Range(0, 100), range);
}

BattleFloor::DuelSpots BattleFloor::Meet(Vec2 place, int side, float range) const {
    const Vec2 enemy{std::clamp(place.x, m_Low.x, m_High.x), std::clamp(place.y, m_Low.y, m_High.y)};
    float beside = side > 50 ? enemy.x + range : enemy.x - range;
    // With an area from 38 to 44 and a range of 2, an enemy at 43 and a side of 70 give 45, which
    // is outside, so ours stands at 41.
    if (beside < m_Low.x) beside = enemy.x + range;
    if (beside > m_High.x) beside = enemy.x - range;
    return {enemy, {beside, enemy.y}};
}

} // namespace Moxhaven::Game
