#include "base/geometry.h"

#include <charconv>

#include <fmt/core.h>

std::string Vec2::ToString() const {
    return fmt::format("({:.1f}, {:.1f})", x, y);
}

std::string Vec3::ToString() const {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", x, y, z);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // A critically damped spring, solved exactly over the frame.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    const float right = std::min(max().x, other.max().x), top = std::min(max().y, other.max().y);
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kDegreesToRadians), sine = std::sin(degrees * kDegreesToRadians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

std::optional<Color> Color::TryParse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

    const auto nibble = [bits](int index) { return static_cast<int>(bits >> (4 * index) & 0xF) * 0x11; };
    const auto byte = [bits](int index) { return static_cast<int>(bits >> (8 * index) & 0xFF); };
    switch (text.size()) {
    case 3: return FromBytes(nibble(2), nibble(1), nibble(0));
    case 6: return FromBytes(byte(2), byte(1), byte(0));
    case 8: return FromBytes(byte(3), byte(2), byte(1), byte(0));
    default: return std::nullopt;
    }
}
