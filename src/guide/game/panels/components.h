#pragma once

namespace Moxhaven::Game {

/// Also hands the tutorial to the game.
void RegisterTutorialComponents();

} // namespace Moxhaven::Game
