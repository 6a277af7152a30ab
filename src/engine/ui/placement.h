#pragma once

// The small values that say where a piece of UI goes, and how templates write them.

#include "base/field_text.h"

#include <limits>

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A point of a rectangle, from (0,0) at its bottom left to (1,1): "center", "top", "bottom-left"... or "x y".
struct Anchor : Vec2 {
    Anchor(Vec2 fraction = {0.5f, 0.5f}) : Vec2(fraction) {}
};

/// The share of its parent that an element spans on each axis: "none", "x", "y", "both" or "x y".
struct Span : Vec2 {
    Span(Vec2 share = {}) : Vec2(share) {}
};

/// Room round a rectangle: "all", "sides top-and-bottom" or "left top right bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
};

void ParseField(std::string_view text, Anchor& value);
void ParseField(std::string_view text, Span& value);
void ParseField(std::string_view text, Insets& value);

/// A rectangle of `size` that shares the point `alignment` with `room`.
inline Rect AlignWithin(const Rect& room, Vec2 size, Vec2 alignment) {
    const Vec2 corner = room.min() + (room.size() - size) * alignment;
    return {corner.x, corner.y, size.x, size.y};
}

/// The upright bounds of a rectangle after a map.
Rect MapRect(const Affine& map, const Rect& rect);
