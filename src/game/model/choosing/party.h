// The disciples chosen for a task or a challenge.
#pragma once

#include "base/ordered_map.h"
#include "game/model/game_namespace.h"

#include <memory>

namespace Moxhaven::Game {

class CharacterItem;

/// By id, in the order of choosing. The confirmation events carry one by value.
using Party = OrderedMap<int, std::shared_ptr<CharacterItem>>;

/// The size of a challenge's party.
inline constexpr int MaxDiscipleNumber = 5;

float TotalForce(const Party& party);

} // namespace Moxhaven::Game
