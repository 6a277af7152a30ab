/*
 * Keeps one drawing size for the whole program, at the design size until SetSize changes it.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace {
int s_Width = Screen::DESIGN_WIDTH, s_Height = Screen::DESIGN_HEIGHT;
}

int Screen::width() {
    return s_Width;
}
int Screen::height() {
    return s_Height;
}
Vec2 Screen::size() {
    return {float(s_Width), float(s_Height)};
}

void Screen::SetSize(int width, int height) {
    s_Width = std::max(width, 1);
    s_Height = std::max(height, 1);
}

float Screen::dpi() {
    constexpr float kDesignDpi = 320;
    // The tighter side decides: 1440 by 1280 gives 320, not 640.
    return std::min(kDesignDpi * s_Width / DESIGN_WIDTH, kDesignDpi * s_Height / DESIGN_HEIGHT);
}
