#pragma once

namespace Moxhaven::Game {

void RegisterChallengeComponents();

} // namespace Moxhaven::Game
