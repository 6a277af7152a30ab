#pragma once

// The plane that the game lives in: x runs right, y runs up, angles are degrees counter-clockwise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;

struct Vec2 {
    float x = 0, y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    float LengthSquared() const { return x * x + y * y; }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
    std::string ToString() const;

    bool operator==(const Vec2&) const = default;
    Vec2 operator-() const { return {-x, -y}; }
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    friend Vec2 operator*(float s, Vec2 v) { return v * s; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    Vec2& operator*=(float s) { return *this = *this * s; }
};

/// A point with depth. A `Vec2` converts to it with z = 0; `xy()` is the way back.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    static constexpr Vec3 One() { return {1, 1, 1}; }

    Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(LengthSquared()); }
    float LengthSquared() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec3{}; }
    std::string ToString() const;

    bool operator==(const Vec3&) const = default;
    Vec3 operator-() const { return {-x, -y, -z}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    friend Vec3 operator*(float s, Vec3 v) { return v * s; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    Vec3& operator*=(float s) { return *this = *this * s; }
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Not clamped: `t` may leave 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Eases `current` to `target` in about `smoothTime`; `velocity` carries the motion from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// 0 for an empty one.
    float Area() const { return IsEmpty() ? 0 : width * height; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    /// Grown by `margin` on every side.
    Rect Expanded(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: a point goes to `origin + xAxis * x + yAxis * y`.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    /// A map that flattens the plane has no inverse; it answers one that sends everything to zero.
    Affine Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

/// Channels from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> TryParse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};
