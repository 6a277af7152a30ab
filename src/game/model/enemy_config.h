// One group of enemies in a battle: which enemy, how many, how strong.
#pragma once

#include "game/model/game_namespace.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Moxhaven::Game {

struct EnemyConfig {
    int ConfigId = 0;
    int Number = 0;
    /// Of each fighter; also its hit points.
    int64_t Atk = 0;

    EnemyConfig(int id, int number, int skill) : ConfigId(id), Number(number), Atk(skill) {}
    /// From the three fields of "101|2|500". Throws when one is missing or no number.
    explicit EnemyConfig(std::span<const std::string> enemyStr);
    /// From groups between semicolons, of which the last one stands.
    explicit EnemyConfig(std::string_view enemisStr);
};

} // namespace Moxhaven::Game
