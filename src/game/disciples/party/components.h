#pragma once

namespace Moxhaven::Game {

void RegisterPartyComponents();

} // namespace Moxhaven::Game
