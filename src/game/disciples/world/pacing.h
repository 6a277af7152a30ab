// How walkers part along their ways: one on another's heels falls back until their heads are apart, as a walker does
// who comes up behind another, and one whose way another is about to cross lets it by first. Where they walk stays as
// it was, and nothing is drawn from the game's chance.
#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace Moxhaven::Game {

class CharacterController;

/// Slows each figure on the grounds that walks with its head on the head of another going its way ahead of it, the more
/// on a stair or by its ends, where only more than a brush counts, and each whose way another crosses in front of it
/// first, and gives each other walker its walk's own pace.
void PaceWalkers(const std::vector<Ref<CharacterController>>& figures);

} // namespace Moxhaven::Game
