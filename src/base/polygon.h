#pragma once

#include "base/geometry.h"

#include <vector>

/// A closed outline, wound either way.
struct Polygon {
    bool Contains(Vec2 point) const;
    Rect bounds() const;
    Polygon Transformed(const Affine& map) const;

    std::vector<Vec2> points;
};

/// "x,y x,y x,y ...", at least three corners.
void ParseField(std::string_view text, Polygon& value);
