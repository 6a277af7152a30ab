#include "engine/render/sprite_renderer.h"

#include "engine/assets/assets.h"

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    const Vec2 extent = size == Vec2{} ? sprite->size / PIXELS_PER_UNIT : size;
    return {-sprite->pivot.x * extent.x, -sprite->pivot.y * extent.y, extent.x, extent.y};
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    if (!sprite) return;
    if (flipX) list.transform.xAxis *= -1;
    if (flipY) list.transform.yAxis *= -1;
    list.blend = blend;
    Rect rect = bounds();
    rect.width *= Clamp01(fill);
    if (sprite->borders.any())
        list.AddSliced(*sprite, rect, color, 1 / PIXELS_PER_UNIT);
    else
        list.AddSprite(*sprite, rect, color, {0, 0, Clamp01(fill), 1});
}

void SpriteRenderer::FollowLanguage() {
    if (sprite) sprite = Assets::InLanguage(sprite);
}
