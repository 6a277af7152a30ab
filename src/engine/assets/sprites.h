// Sprites by name, in the player's language where a picture carries words.
#pragma once

#include "engine/render/sprite.h"

#include <vector>

namespace Sprites {

/// Null when there is none.
SpritePtr Find(const std::string& name);
/// Throws `ContentError` when there is no such set.
std::vector<SpritePtr> InSet(const std::string& set);

} // namespace Sprites
