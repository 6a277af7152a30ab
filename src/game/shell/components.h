#pragma once

namespace Moxhaven::Game {

void RegisterShellComponents();

} // namespace Moxhaven::Game
