/*
 * Looks a sprite up by loading it, first as a resource of its own and then through its set.
 */
#include "framework/ui/sprites/find_sprite.h"

#include "framework/data/resources/res_loader.h"
#include "framework/ui/sprites/sprites_data.h"

SpritePtr Brask::CustomExtensions::FindSprite(ResLoader& loader, const std::string& assetName,
                                              const std::string& spriteName) {
    if (SpritePtr sprite = loader.LoadSync(spriteName).As<Sprite>()) return sprite;
    // Only a name that loads as a SpriteSet is searched for the sprite.
    if (!loader.LoadSync(assetName).As<SpriteSet>()) return nullptr;
    SpritesDataPtr set;
    ParseField(assetName, set);
    return set->Find(spriteName);
}
