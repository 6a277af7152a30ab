#pragma once

namespace Moxhaven::Game {

void RegisterModelComponents();

} // namespace Moxhaven::Game
