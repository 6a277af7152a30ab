#pragma once

#include "engine/ui/text.h"

namespace Brask {

/// A text in a corner of the screen, above all panels, that lets the pointer through. It lives under `owner`.
Ref<Text> CreateDebugOverlay(Node& owner, Vec2 corner, Color color);

} // namespace Brask
