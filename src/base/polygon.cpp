#include "base/polygon.h"

#include "base/field_text.h"
#include "base/text.h"

bool Polygon::Contains(Vec2 point) const {
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1 < points.size() ? i + 1 : 0];
        const bool spans = (a.y > point.y) != (b.y > point.y);
        if (spans && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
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
