// How walkers keep clear of each other as they pass: each is drawn a little to the side of its way, round the faces of
// the others and the tip marks. Where it walks, and when it arrives, stay as they were.
#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace Moxhaven::Game {

class CharacterController;

/// Moves each figure on the grounds that walks toward the side where it is drawn clear, and each that stands back onto
/// its feet, `elapsed` seconds after the last time.
void SteerWalkers(const std::vector<Ref<CharacterController>>& figures, float elapsed);

} // namespace Moxhaven::Game
