#pragma once

namespace Moxhaven::Game {

/// The buildings of the scene, and the panels of those that house or seat disciples.
void RegisterFacilityComponents();

} // namespace Moxhaven::Game
