#pragma once

namespace Moxhaven::Game {

/// The bubbles and panels of the inventory, the errands, the kitchen, the workshops and the sign-in.
void RegisterEconomyComponents();

} // namespace Moxhaven::Game
