/*
 * Turns points given as fractions of a sprite, y up, into places in its texture, whose rows run
 * downwards, hence each `1 - fraction.y`.
 */
#include "engine/render/sprite.h"

#include <algorithm>

SpritePtr Sprite::FromTexture(TexturePtr texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->rect = {0, 0, texture->width(), texture->height()};
    sprite->size = {float(texture->width()), float(texture->height())};
    // Moved last, since the lines above still read its width and height.
    sprite->texture = std::move(texture);
    return sprite;
}

Vec2 Sprite::Uv(Vec2 fraction) const {
    return {(rect.x + fraction.x * rect.width) / texture->width(),
            (rect.y + (1 - fraction.y) * rect.height) / texture->height()};
}

float Sprite::AlphaAt(Vec2 fraction) const {
    if (fraction.x < 0 || fraction.x > 1 || fraction.y < 0 || fraction.y > 1) return 0;
    // A fraction of 1 would land a texel past the edge: of 64 columns it gives 64, held to 63.
    const int x = std::min(static_cast<int>(fraction.x * rect.width), rect.width - 1);
    const int y = std::min(static_cast<int>((1 - fraction.y) * rect.height), rect.height - 1);
    return texture->pixels().At(rect.x + x, rect.y + y).a / 255.f;
}
