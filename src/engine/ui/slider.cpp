/*
 * Turns a press or drag along the track into a value in the range, and shows that value on the
 * fill and the knob.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

void Slider::SetValue(float value) {
    if (m_WholeNumbers) value = std::round(value);
    // Rounding comes first, so an end that is not whole can still be reached: with a maximum of
    // 2.5, 2.7 becomes 3 and then 2.5. NaN fails the comparison and becomes the minimum.
    value = value > m_MinValue ? std::min(value, m_MaxValue) : m_MinValue;
    const bool changed = std::exchange(m_Value, value) != value;
    ShowValue();
    if (changed) onValueChanged(value);
}

float Slider::normalizedValue() const {
    return m_MaxValue > m_MinValue ? Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue)) : 0;
}

void Slider::Follow(const PointerEvent& event) {
    if (!interactable()) return;
    const Ref<UiRect> fill = Part<UiRect>("Fill");
    const Rect track = (fill ? *fill : uiRect()).screenRect();
    SetValue(Lerp(m_MinValue, m_MaxValue, Clamp01((event.position.x - track.x) / track.width)));
}

void Slider::ShowValue() {
    if (const Ref<Image> fill = Part<Image>("Fill")) fill->SetFillAmount(normalizedValue());
    if (const Ref<UiRect> knob = Part<UiRect>("Knob")) {
        const Vec2 place{normalizedValue(), 0.5f};
        knob->SetAnchors(place, place);
    }
}
