/*
 * Times a shine and paints it as an additive band over the image. EachFrame either waits or moves
 * the offset down; Paint turns that offset into a place across the rectangle.
 */
#include "game/shell/widgets/ui_blink_image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace Moxhaven::Game {

void UIBlinkImage::WhenEnabled() {
    m_StartBlink = m_IsBlinking = false;
    m_Waited = 0;
}

void UIBlinkImage::StartBlink() {
    m_StartBlink = m_IsBlinking = true;
    m_CurOffset = 1;
    m_Waited = 0;
}

void UIBlinkImage::EachFrame() {
    if (m_IsBlinking) {
        m_CurOffset -= Time::deltaTime() * m_Speed;
        SetOffset(m_CurOffset + m_StartOffset_x);
        m_IsBlinking = m_CurOffset > 0;
        return;
    }
    m_Waited += Time::deltaTime();
    // Time counts only between sweeps, so at speed 1 and interval 3 a shine starts about every 4
    // seconds.
    if (m_Waited > (m_StartBlink ? m_BlinkInterval : m_StartDelayTime)) StartBlink();
}

void UIBlinkImage::Paint(const UiPaint& paint) {
    const Ref<Image> image = GetComponent<Image>();
    const SpritePtr sprite = m_BlinkTexture || !image ? m_BlinkTexture : image->sprite();
    const float width = 0.25f / m_Tilling_x;
    // With tiling 1 the band is 0.25 wide, and offset 1.5 puts its left edge at 0.375.
    const Rect band{Lerp(-width, 1.0f, 2 - m_Offset), 0, width, 1};
    const Rect seen = band.Intersection({0, 0, 1, 1});
    if (!sprite || seen.IsEmpty()) return;

    const Rect rect = uiRect().rect();
    // A texture of its own is cropped to the visible share of the band; the image is cut where the
    // band lies, so it lights up in place.
    const Rect part = m_BlinkTexture ? Rect{(seen.x - band.x) / width, 0, seen.width / width, 1} : seen;
    paint.list.transform = paint.toScreen;
    const BlendMode before = std::exchange(paint.list.blend, BlendMode::Additive);
    paint.list.AddSprite(*sprite, {rect.x + seen.x * rect.width, rect.y, seen.width * rect.width, rect.height},
                         paint.tint.WithAlpha(paint.tint.a / 2), part);
    paint.list.blend = before;
}

} // namespace Moxhaven::Game
