#pragma once

namespace Moxhaven::Game {

void RegisterDiscipleComponents();

} // namespace Moxhaven::Game
