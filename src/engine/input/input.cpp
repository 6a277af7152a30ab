/*
 * Queues what the host posts and lets BeginFrame fold it into one shared State, which the queries
 * read. BeginFrame clears what belongs to a single frame, then feeds events to State in order
 * until one is refused; that one and those behind it wait. A press and release posted together
 * thus show as a down frame and then an up frame.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <optional>

namespace {

using Keys = std::bitset<static_cast<size_t>(KeyCode::Z) + 1>;

struct State {
    /// Each gives false to leave its event, and all after it, for the next frame.
    bool operator()(const Input::PointerMoved& event) {
        // A move after a click waits, so pointerPosition stays where the click happened for that
        // frame.
        if (buttonChanged) return false;
        pointer = event.position;
        return true;
    }
    bool operator()(const Input::PointerButton& event) {
        if (buttonChanged) return false;
        buttonChanged = event.held != buttonHeld;
        buttonHeld = event.held;
        return true;
    }
    bool operator()(const Input::WheelTurned& event) {
        wheel += event.notches;
        return true;
    }
    bool operator()(const Input::KeyChanged& event) {
        const auto key = static_cast<size_t>(event.key);
        // A second event for a key that changed in this frame must wait, or a quick tap would
        // cancel out and be missed.
        if (keysChanged[key]) return false;
        // A repeat while held is no change, so GetKeyDown stays false, yet it still adds a
        // keystroke.
        keysChanged[key] = event.held != keysHeld[key];
        keysHeld[key] = event.held;
        if (event.held) keystrokes.push_back({{}, event.key});
        return true;
    }
    bool operator()(const Input::TextTyped& event) {
        keystrokes.push_back({event.text});
        // Finished text replaces what was being composed.
        composition.clear();
        return true;
    }
    bool operator()(const Input::TextComposed& event) {
        composition = event.text;
        return true;
    }

    std::deque<Input::Event> posted;
    Keys keysHeld, keysChanged;
    Vec2 pointer{};
    bool buttonHeld = false, buttonChanged = false;
    float wheel = 0;
    std::vector<Input::Keystroke> keystrokes;
    std::string composition;
    std::optional<Rect> textField;
};

State s_State;

bool Changed(KeyCode key) {
    return s_State.keysChanged.test(static_cast<size_t>(key));
}

} // namespace

bool Input::GetKey(KeyCode key) {
    return s_State.keysHeld.test(static_cast<size_t>(key));
}
bool Input::GetKeyDown(KeyCode key) {
    return Changed(key) && GetKey(key);
}

void Input::SwallowKeyDown(KeyCode key) {
    // Clears only the mark of change: GetKey still reports the key as held.
    if (GetKeyDown(key)) s_State.keysChanged.reset(static_cast<size_t>(key));
}

Vec2 Input::pointerPosition() {
    return s_State.pointer;
}
bool Input::pointerHeld() {
    return s_State.buttonHeld;
}
bool Input::pointerDown() {
    return s_State.buttonChanged && s_State.buttonHeld;
}
bool Input::pointerUp() {
    return s_State.buttonChanged && !s_State.buttonHeld;
}
float Input::wheel() {
    return s_State.wheel;
}

const std::vector<Input::Keystroke>& Input::keystrokes() {
    return s_State.keystrokes;
}
const std::string& Input::composition() {
    return s_State.composition;
}
void Input::StartTextInput(const Rect& field) {
    s_State.textField = field;
}
const Rect* Input::textInputField() {
    return s_State.textField ? &*s_State.textField : nullptr;
}

void Input::StopTextInput() {
    s_State.textField.reset();
    s_State.composition.clear();
}

void Input::Post(Event event) {
    s_State.posted.push_back(std::move(event));
}

void Input::BeginFrame() {
    s_State.keysChanged.reset();
    s_State.buttonChanged = false;
    s_State.wheel = 0;
    s_State.keystrokes.clear();
    while (!s_State.posted.empty() && std::visit(s_State, s_State.posted.front())) s_State.posted.pop_front();
}

void Input::Reset() {
    s_State = {};
}
