#pragma once

#include "base/enum_names.h"
#include "base/geometry.h"

#include <string>
#include <variant>
#include <vector>

NAMED_ENUM(KeyCode, None, Escape, Return, Backspace, Delete, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow,
           Home, End, Control, Shift, Alt, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, A, B, C, D, E, F, G, H, I,
           J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z)

/// The keyboard and the pointer as they stand in this frame. The host posts what happens; each frame takes at most
/// one change of the pointer's button and of any one key, so the quickest click still has a down and an up frame.
namespace Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
/// Keeps this frame's press of a key from whoever asks later.
void SwallowKeyDown(KeyCode key);

/// In screen pixels, y up.
Vec2 pointerPosition();
bool pointerHeld();
bool pointerDown();
bool pointerUp();
/// Notches that the wheel turned in this frame, positive away from the player.
float wheel();

/// A step of typing: finished text, or else a key, which repeats while it is held.
struct Keystroke {
    std::string text;
    KeyCode key = KeyCode::None;
};
/// This frame's typing, in order.
const std::vector<Keystroke>& keystrokes();
/// What the input method is composing and has not handed over yet.
const std::string& composition();
/// Turns the input method on, with its candidates beside a rectangle of the screen.
void StartTextInput(const Rect& field);
void StopTextInput();
/// The rectangle being typed into, or null.
const Rect* textInputField();

struct PointerMoved {
    Vec2 position;
};
struct PointerButton {
    bool held;
};
struct WheelTurned {
    float notches;
};
struct KeyChanged {
    KeyCode key;
    bool held;
};
struct TextTyped {
    std::string text;
};
struct TextComposed {
    std::string text;
};
using Event = std::variant<PointerMoved, PointerButton, WheelTurned, KeyChanged, TextTyped, TextComposed>;

void Post(Event event);
/// Takes posted events into the state above. The host calls it before each frame.
void BeginFrame();
/// Forgets everything held and posted.
void Reset();

} // namespace Input
