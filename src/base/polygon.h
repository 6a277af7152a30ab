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

/// A polygon to ask many times whether it holds a point: it answers as `Polygon::Contains` does, weighing only the
/// edges that reach the point's band of heights, of bands as many as the polygon's corners.
class PolygonBands {
public:
    explicit PolygonBands(const Polygon& polygon);

    bool Contains(Vec2 point) const;

private:
    struct Edge {
        Vec2 from, to;
    };

    size_t BandAt(float y) const;

    float m_Bottom = 0, m_Top = 0, m_BandsPerUnit = 0;
    std::vector<std::vector<Edge>> m_Bands;
};

/// "x,y x,y x,y ...", at least three corners.
void ParseField(std::string_view text, Polygon& value);
