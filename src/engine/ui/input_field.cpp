/*
 * Edits one line of text from the frame's keystrokes while focused. Typing, keys, `SetText` and
 * `Focus` all go through `Change`, which stores text and caret together, refreshes the child texts
 * and reports a real change. Text still being composed is shown at the caret but never stored
 * until it arrives as a keystroke. Positions count characters, not bytes.
 */
#include "engine/ui/input_field.h"

#include "base/text.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

void InputField::SetText(const std::string& text) {
    const std::string kept = characterLimit > 0 ? Substring(text, 0, characterLimit) : text;
    Change(kept, CharacterCount(kept));
}

void InputField::Focus() {
    if (m_IsFocused || !interactable()) return;
    m_IsFocused = true;
    Input::StartTextInput(uiRect().screenRect());
    // The text stays the same, so this only moves the caret to the end and restarts its blinking,
    // without `onValueChanged`.
    Change(m_Text, CharacterCount(m_Text));
}

void InputField::Unfocus() {
    // Makes a repeated call do nothing, so `onEndEdit` fires once per focus. With the flag already
    // down, `ShowText` leaves out the composition.
    if (!std::exchange(m_IsFocused, false)) return;
    Input::StopTextInput();
    ShowText();
    onEndEdit(m_Text);
}

void InputField::EachFrame() {
    if (!m_IsFocused) return;
    for (const Input::Keystroke& stroke : Input::keystrokes()) {
        // Return, or a listener of the signals, may end the focus midway; the remaining keystrokes
        // are then dropped.
        if (!m_IsFocused) return;
        if (stroke.text.empty()) {
            PressKey(stroke.key);
        } else {
            Insert(stroke.text);
        }
    }
    // The composition can change in a frame without keystrokes.
    ShowText();
    if (Input::pointerDown() && !uiRect().ContainsScreenPoint(Input::pointerPosition())) Unfocus();
}

void InputField::Insert(const std::string& typed) {
    std::u32string characters = DecodeUtf8(typed);
    // Drops control characters such as tabs and line breaks, which keeps the text to one line.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    // With a limit of 10 and 8 characters present, 2 of the new ones are kept. The floor of 0
    // covers a text already over the limit.
    if (characterLimit > 0) characters = characters.substr(0, std::max(0, characterLimit - CharacterCount(m_Text)));
    Change(Substring(m_Text, 0, m_Caret) + EncodeUtf8(characters) + Substring(m_Text, m_Caret),
           m_Caret + static_cast<int>(characters.size()));
}

void InputField::PressKey(KeyCode key) {
    const int length = CharacterCount(m_Text);
    const auto erase = [&](int index) {
        // Backspace at the start asks for index -1 and Delete at the end for `length`; both are
        // ignored.
        if (index >= 0 && index < length) Change(Substring(m_Text, 0, index) + Substring(m_Text, index + 1), index);
    };
    switch (key) {
    case KeyCode::Backspace: return erase(m_Caret - 1);
    case KeyCode::Delete: return erase(m_Caret);
    case KeyCode::LeftArrow: return Change(m_Text, std::max(m_Caret - 1, 0));
    case KeyCode::RightArrow: return Change(m_Text, std::min(m_Caret + 1, length));
    case KeyCode::Home: return Change(m_Text, 0);
    case KeyCode::End: return Change(m_Text, length);
    case KeyCode::Return: return Unfocus();
    default: return;
    }
}

void InputField::Change(const std::string& text, int caret) {
    const bool changed = text != m_Text;
    m_Text = text;
    m_Caret = caret;
    m_LastEditTime = Time::unscaledTime();
    ShowText();
    // Comes last, so that a listener finds the new text and caret in place.
    if (changed) onValueChanged(m_Text);
}

void InputField::ShowText() {
    const std::string composing = m_IsFocused ? Input::composition() : "";
    const std::string shown = Substring(m_Text, 0, m_Caret) + composing + Substring(m_Text, m_Caret);
    if (const Ref<Text> typed = Part<Text>("Typed")) typed->SetText(shown);
    if (const Ref<Text> placeholder = Part<Text>("Placeholder")) placeholder->SetActive(shown.empty());
}

void InputField::EndPaint(const UiPaint& paint) {
    // Shows the caret for the first 0.6 of every second since the last edit, so it stays visible
    // while typing.
    const bool caretShows = m_IsFocused && std::fmod(Time::unscaledTime() - m_LastEditTime, 1.0) < 0.6;
    const Ref<Text> typed = caretShows ? Part<Text>("Typed") : nullptr;
    if (!typed) return;
    const Rect caret = typed->CaretAt(m_Caret + CharacterCount(Input::composition()));
    // The caret is measured in the space of "Typed": this goes from there to the world, into the
    // field's space and on to the screen.
    paint.list.transform = paint.toScreen * node().localToWorld().Inverse() * typed->node().localToWorld();
    paint.list.AddRect(Insets{0, -2, -2, -2}.Shrink(caret), typed->color());
}
