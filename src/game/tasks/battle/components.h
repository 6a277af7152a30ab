#pragma once

namespace Moxhaven::Game {

void RegisterBattleComponents();

} // namespace Moxhaven::Game
