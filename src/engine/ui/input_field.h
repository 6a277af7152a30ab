#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"

/// One line that the player types, shown in its text "Typed"; its "Placeholder" shows while that is empty.
/// A tap gives it the keyboard; Return or a press elsewhere takes it away.
class InputField : public Control, public IPointerClickHandler {
    COMPONENT(InputField, Control)

public:
    Signal<const std::string&> onValueChanged, onEndEdit;

    const std::string& text() const { return m_Text; }
    /// Cut to the character limit.
    void SetText(const std::string& text);
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void EndPaint(const UiPaint& paint) override;

    int characterLimit = 0; ///< Zero is none.

protected:
    void WhenEnabled() override { ShowText(); }
    void WhenDisabled() override { Unfocus(); }
    void EachFrame() override;

private:
    void Insert(const std::string& typed);
    void PressKey(KeyCode key);
    void Change(const std::string& text, int caret);
    void ShowText();

    std::string m_Text;
    int m_Caret = 0; ///< In characters.
    bool m_IsFocused = false;
    double m_LastEditTime = 0;

    FIELDS(m_Text, characterLimit)
};
