#pragma once

// Turns the pointer into presses, clicks and drags on the canvases.

#include "engine/ui/pointer.h"

namespace UiEvents {

/// Once a frame, after the input has been read.
void Update();

/// The topmost node that catches the pointer at a point, or null.
Node* HitTest(Vec2 screenPoint);
bool IsPointerOverUi();
/// False under a panel that is hiding or a group that is not interactable.
bool AcceptsInput(const Node& node);

/// As if the pointer had done so at `target`, whatever covers it.
void SendPointerDown(Node& target, const PointerEvent& event = {});
void SendPointerUp(Node& target, const PointerEvent& event = {});
void SendClick(Node& target, const PointerEvent& event = {});

} // namespace UiEvents
