/*
 * Adds up the attack values of a party; an empty one gives 0, and each entry must hold a record.
 */
#include "game/model/choosing/party.h"

#include "game/disciples/record/character_item.h"

namespace Moxhaven::Game {

float TotalForce(const Party& party) {
    float sum = 0;
    for (const auto& [id, disciple] : party) sum += disciple->atkValue;
    return sum;
}

} // namespace Moxhaven::Game
