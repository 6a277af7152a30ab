#pragma once

#include "base/geometry.h"

/// The size of what is drawn on, in real pixels. The host keeps it up to date.
namespace Screen {

inline constexpr int DESIGN_WIDTH = 720, DESIGN_HEIGHT = 1280;

int width();
int height();
Vec2 size();
void SetSize(int width, int height);

/// The density of a phone that showed these pixels, so that lengths in inches keep their share of the screen.
float dpi();

} // namespace Screen
