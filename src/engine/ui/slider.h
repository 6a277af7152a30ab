#pragma once

#include "engine/ui/control.h"

/// A value in a range, shown by the fill amount of its image "Fill" and the place of its "Knob" along that image.
/// One that is not interactable is a progress bar, and lets the pointer through.
class Slider : public Control, public IPointerDownHandler, public IDragHandler {
    COMPONENT(Slider, Control)

public:
    Signal<float> onValueChanged;

    float value() const { return m_Value; }
    /// Clamped to the range.
    void SetValue(float value);
    float normalizedValue() const;
    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }

    bool CatchesPointer() const override { return interactable(); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    bool WantsDrag(const PointerEvent&) override { return interactable(); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

protected:
    void WhenEnabled() override { ShowValue(); }

private:
    void Follow(const PointerEvent& event);
    void ShowValue();

    float m_Value = 0, m_MinValue = 0, m_MaxValue = 1;
    bool m_WholeNumbers = false;

    FIELDS(m_Value, m_MinValue, m_MaxValue, m_WholeNumbers)
};
