#include "base/polygon.h"

#include "base/field_text.h"
#include "base/text.h"

namespace {

/// Whether the edge from `a` to `b` crosses the row of `point` to its right: a point is inside where an odd number do.
/// Only an edge with one end above the row, and the other at it or below, can.
bool CrossesRight(Vec2 a, Vec2 b, Vec2 point) {
    const bool spans = (a.y > point.y) != (b.y > point.y);
    return spans && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
}

} // namespace

bool Polygon::Contains(Vec2 point) const {
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i)
        if (CrossesRight(points[i], points[i + 1 < points.size() ? i + 1 : 0], point)) inside = !inside;
    return inside;
}

PolygonBands::PolygonBands(const Polygon& polygon) {
    const std::vector<Vec2>& corners = polygon.points;
    if (corners.empty()) return;
    // The heights of the corners themselves, which a rectangle's height might round.
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    m_Bottom = bottom.y, m_Top = top.y;
    m_Bands.resize(corners.size());
    if (m_Top > m_Bottom) m_BandsPerUnit = static_cast<float>(corners.size()) / (m_Top - m_Bottom);
    // An edge goes into every band from that of its lower end to that of its upper one, as `BandAt` rounds the same
    // way for every height: a row that it spans lies in one of them.
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[i + 1 < corners.size() ? i + 1 : 0];
        for (size_t band = BandAt(std::min(a.y, b.y)); band <= BandAt(std::max(a.y, b.y)); ++band)
            m_Bands[band].push_back({a, b});
    }
}

bool PolygonBands::Contains(Vec2 point) const {
    // No edge spans a row below the lowest corner or at the highest.
    if (m_Bands.empty() || point.y < m_Bottom || point.y >= m_Top) return false;
    bool inside = false;
    for (const auto& [from, to] : m_Bands[BandAt(point.y)])
        if (CrossesRight(from, to, point)) inside = !inside;
    return inside;
}

size_t PolygonBands::BandAt(float y) const {
    // The first band for a height that is not a number, across which no edge spans.
    const float band = std::max(0.f, (y - m_Bottom) * m_BandsPerUnit);
    return std::min(static_cast<size_t>(band), m_Bands.size() - 1);
}

Rect Polygon::bounds() const {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return Rect::FromCorners({left.x, bottom.y}, {right.x, top.y});
}

Polygon Polygon::Transformed(const Affine& map) const {
    Polygon result = *this;
    for (Vec2& point : result.points) point = map.Point(point);
    return result;
}

void ParseField(std::string_view text, Polygon& value) {
    const std::vector<float> numbers = ParseFloats(text);
    if (numbers.size() < 6 || numbers.size() % 2 != 0) throw ParseError(text, "three or more points");
    value.points.clear();
    for (size_t i = 0; i < numbers.size(); i += 2) value.points.push_back({numbers[i], numbers[i + 1]});
}
