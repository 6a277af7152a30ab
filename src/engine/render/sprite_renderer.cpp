/*
 * Lays a sprite out about its pivot in world units and adds it to the draw list, sliced where it
 * has borders. Flips go into the list's transform first, so that the test for being nearly in view
 * sees them too.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"

namespace {

/// Out of the clip, but within `reach` screen pixels of it.
bool IsAhead(const DrawList& list, const Rect& rect, float reach) {
    const Vec2 a = list.transform.Point(rect.min()), b = list.transform.Point(rect.max());
    const Rect box = Rect::FromCorners(a, b), clip = list.clip();
    const Rect near{clip.x - reach, clip.y - reach, clip.width + 2 * reach, clip.height + 2 * reach};
    return !box.Overlaps(clip) && box.Overlaps(near);
}

} // namespace

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    const Vec2 extent = size == Vec2{} ? sprite->size / PIXELS_PER_UNIT : size;
    return {-sprite->pivot.x * extent.x, -sprite->pivot.y * extent.y, extent.x, extent.y};
}

void SpriteRenderer::Draw(DrawList& list, const Camera& camera) {
    if (!sprite) return;
    if (flipX) list.transform.xAxis *= -1;
    if (flipY) list.transform.yAxis *= -1;
    list.blend = blend;
    Rect rect = bounds();
    // Cut after the pivot is applied, so the left edge stays put. A plain sprite's picture is cut
    // by the same share below: at 0.5 its left half shows, unstretched.
    rect.width *= Clamp01(fill);
    if (ahead > 0 && IsAhead(list, rect, ahead * camera.pixelsPerUnit())) list.SendAhead(sprite->texture);
    if (sprite->borders.any())
        list.AddSliced(*sprite, rect, color, 1 / PIXELS_PER_UNIT);
    else
        list.AddSprite(*sprite, rect, color, {0, 0, Clamp01(fill), 1});
}

void SpriteRenderer::FollowLanguage() {
    if (sprite) sprite = Assets::InLanguage(sprite);
}
