/*
 * Looks sprites up through `Assets`, singly, by set or from a content field. Each path ends in
 * `Find`, which reports an unknown name as null, and the callers decide what that means.
 */
#include "engine/assets/sprites.h"

#include "base/text.h"
#include "base/xml.h"
#include "engine/assets/assets.h"

SpritePtr Sprites::Find(const std::string& name) {
    return Assets::Find<Sprite>(name);
}

std::vector<SpritePtr> Sprites::InSet(const std::string& set) {
    const auto members = Assets::Find<SpriteSet>(set);
    if (!members) throw ContentError("there is no sprite set " + set);
    std::vector<SpritePtr> sprites;
    // A name that is not found leaves a null in its place, so the list keeps the set's length and
    // order.
    for (const std::string& name : members->spriteNames) sprites.push_back(Find(name));
    return sprites;
}

// Empty text means no sprite, while an unknown name throws.
void ParseField(std::string_view text, SpritePtr& value) {
    value = text.empty() ? nullptr : Sprites::Find(std::string(text));
    if (!value && !text.empty()) throw ParseError(text, "the name of a sprite");
}
