/*
 * Loads pictures synchronously through one loader, which is made at first use and shared by later
 * calls.
 */
#include "game/shell/assets/sprite_loader.h"

#include "engine/ui/image.h"
#include "framework/data/resources/res_loader.h"

namespace Moxhaven::Game {

SpritePtr SpriteLoader::GetSpriteByName(const std::string& newSpriteName) {
    if (!m_SpriteLoader) m_SpriteLoader = ResLoader::Allocate("SpriteLoader");
    const Asset asset = m_SpriteLoader->LoadSync(newSpriteName);
    // A bare texture is wrapped in a sprite that carries the requested name; anything else has to
    // be a sprite already.
    if (const auto texture = asset.As<Texture>()) return Sprite::FromTexture(texture, newSpriteName);
    return asset.As<Sprite>();
}

void SpriteLoader::ResetImageSprite(const std::string& newSpriteName, Image& image) {
    image.SetSprite(GetSpriteByName(newSpriteName));
}

void SpriteLoader::ReleaseRes(const std::string& spriteName) {
    // Before the first load there is no loader, and so nothing to release.
    if (m_SpriteLoader) m_SpriteLoader->ReleaseRes(spriteName);
}

} // namespace Moxhaven::Game
