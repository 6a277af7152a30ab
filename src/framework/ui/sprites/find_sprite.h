#pragma once

#include "engine/render/sprite.h"

namespace Brask {

class ResLoader;

namespace CustomExtensions {

/// The sprite that loads under its own name, else the one of that name in the set `assetName`, else null.
SpritePtr FindSprite(ResLoader& loader, const std::string& assetName, const std::string& spriteName);

} // namespace CustomExtensions
} // namespace Brask
