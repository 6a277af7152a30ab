/*
 * Reads anchors, spans and insets from text, as names or numbers, and maps rectangles through a
 * transform. Names and numbers end in the same values, and a malformed anchor name or count of
 * insets throws `ParseError`.
 */
#include "engine/ui/placement.h"

#include "base/text.h"

void ParseField(std::string_view text, Anchor& value) {
    // No name holds a digit, so a single one marks a pair of numbers.
    if (text.find_first_of("0123456789") != std::string_view::npos) {
        value = ParseAs<Vec2>(text);
        return;
    }
    // A lone side leaves the other axis at its default; "top-left" sets x to 0 and y to 1.
    value = Anchor();
    for (const std::string& side : Split(text, '-')) {
        if (side == "left" || side == "right") {
            value.x = side == "right";
        } else if (side == "bottom" || side == "top") {
            value.y = side == "top";
        } else if (side != "center") {
            throw ParseError(text, "center, a side or a corner such as top-left");
        }
    }
}

void ParseField(std::string_view text, Span& value) {
    if (text == "none" || text == "x" || text == "y" || text == "both") {
        value.x = text == "x" || text == "both";
        value.y = text == "y" || text == "both";
    } else {
        value = ParseAs<Vec2>(text);
    }
}

void ParseField(std::string_view text, Insets& value) {
    const std::vector<float> n = ParseFloats(text);
    if (n.size() == 4) {
        value = {n[0], n[1], n[2], n[3]};
    } else if (n.size() == 1 || n.size() == 2) {
        // With one number front and back are the same, so it serves all four sides; "4 8" gives 4,
        // 8, 4, 8.
        value = {n.front(), n.back(), n.front(), n.back()};
    } else {
        throw ParseError(text, "one, two or four numbers");
    }
}

Rect MapRect(const Affine& map, const Rect& rect) {
    const Vec2 center = map.Point(rect.center());
    // Half the size of the upright box around the mapped rectangle. Absolute values keep turned or
    // mirrored axes from cancelling out: 100x20 turned a quarter gives halves of 10 and 50.
    const Vec2 half{(std::abs(map.xAxis.x) * rect.width + std::abs(map.yAxis.x) * rect.height) / 2,
                    (std::abs(map.xAxis.y) * rect.width + std::abs(map.yAxis.y) * rect.height) / 2};
    return Rect::FromCorners(center - half, center + half);
}
