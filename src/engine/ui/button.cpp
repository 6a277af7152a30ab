#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace {

constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};
/// How much shorter its longer side gets: a wide row sinks no further than a small button.
constexpr float kSinkDepth = 10;
constexpr float kLeastPressedScale = 0.92f;

} // namespace

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable()) onClick();
}

void Button::BeginPaint(UiPaint& paint) {
    if (Image* image = m_DisabledSprite ? node().PeekComponent<Image>() : nullptr) {
        image->SetOverrideSprite(looksLive() ? nullptr : m_DisabledSprite);
    } else if (!looksLive()) {
        paint.tint = paint.tint * m_DisabledTint;
    }
    // A button that covers the screen is a backdrop, whoever made it.
    if (!m_Held || !m_Sinks || uiRect().span() == Vec2{1, 1}) return;

    const Rect rect = uiRect().placedRect();
    const float scale = std::max(kLeastPressedScale, 1 - kSinkDepth / std::max({rect.width, rect.height, 1.0f}));
    paint.toScreen = paint.toScreen * Affine::From(rect.center() * (1 - scale), 0, {scale, scale});
    paint.tint = paint.tint * kPressedTint;
}
