#pragma once

#include "game/model/game_namespace.h"

/// Letter keys that hand out goods and end battles, for trying things out.
namespace Moxhaven::Game::DeveloperKeys {

/// Never in a release, and never while the player is typing.
bool AreLive();
/// Once a frame.
void Update();

} // namespace Moxhaven::Game::DeveloperKeys
