/*
 * Fills a set with the sprites that the package lists under its name, and searches several sets
 * from the last to the first.
 */
#include "framework/ui/sprites/sprites_data.h"

namespace Brask {

void SpritesData::AddSprite(const SpritePtr& sprite) {
    if (sprite) m_SpriteList.Add(sprite->name, sprite);
}

void ParseField(std::string_view text, SpritesDataPtr& value) {
    value = std::make_shared<SpritesData>(std::string(text));
    for (const SpritePtr& sprite : Sprites::InSet(value->atlasName())) value->AddSprite(sprite);
}

SpritePtr SpritesHandler::FindSprite(const std::string& spriteName) const {
    for (auto set = m_SpritesData.rbegin(); set != m_SpritesData.rend(); ++set) {
        // A null set is passed over like one that lacks the sprite.
        if (SpritePtr sprite = *set ? (*set)->Find(spriteName) : nullptr) return sprite;
    }
    return nullptr;
}

} // namespace Brask
