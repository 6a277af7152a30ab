#pragma once

#include "engine/render/sprite.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

class Image;

namespace Brask {
class ResLoader;
}

namespace Moxhaven::Game {

/// Loads any picture as a sprite, and keeps it loaded.
class SpriteLoader : public TSingleton<SpriteLoader> {
public:
    /// Null when it is no picture.
    SpritePtr GetSpriteByName(const std::string& newSpriteName);
    void ResetImageSprite(const std::string& newSpriteName, Image& image);
    void ReleaseRes(const std::string& spriteName);

private:
    std::shared_ptr<ResLoader> m_SpriteLoader;
};

} // namespace Moxhaven::Game
