/*
 * Reads enemy groups from text and throws a ParseError for a group of fewer than three fields.
 */
#include "game/model/enemy_config.h"

#include "base/numbers.h"
#include "base/text.h"

namespace Moxhaven::Game {

EnemyConfig::EnemyConfig(std::span<const std::string> enemyStr) {
    if (enemyStr.size() < 3) throw ParseError(Join(enemyStr, "|"), "an enemy, a number and an attack");
    ConfigId = ParseInt(enemyStr[0]);
    Number = ParseInt(enemyStr[1]);
    Atk = ParseLong(enemyStr[2]);
}

EnemyConfig::EnemyConfig(std::string_view enemisStr) {
    // Earlier groups are parsed too, so a malformed one throws although a later group would
    // replace it.
    for (const std::string& group : Split(enemisStr, ';')) *this = EnemyConfig(Split(group, '|'));
}

} // namespace Moxhaven::Game
