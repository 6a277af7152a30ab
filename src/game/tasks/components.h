#pragma once

namespace Moxhaven::Game {

/// Also the checkers and reward handlers that the main-task table names.
void RegisterTaskComponents();

} // namespace Moxhaven::Game
