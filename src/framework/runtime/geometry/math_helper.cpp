/*
 * Sorts angles into drawing directions, folds them into one turn, and evaluates Bézier curves. The
 * list functions that return a vector size it and pass it to the span versions, which share
 * `Sample` for the steps of t.
 */
#include "framework/runtime/geometry/math_helper.h"

namespace Brask {
namespace {

void Sample(std::span<Vec3> points, auto curve) {
    // Counting from i + 1 leaves out the start: four points get t = 0.25, 0.5, 0.75 and 1. An
    // empty span is never divided by.
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = curve(static_cast<float>(i + 1) / static_cast<float>(points.size()));
}

} // namespace

float MathHelper::AngleOfVector(Vec3 v) {
    return std::atan2(v.y, v.x) * 57.29578f;
}

// Expects an angle within [-180, 180], as `AngleOfVector` gives; 270 would count as left, not
// down. The tests run in order and the bounds matter: 150 is still up-left, 90 up-right, 30 right,
// -45 right and -90 down-right.
eMovingDir MathHelper::Angle2AnimDir(float angle) {
    if (angle > 150 || angle < -135) return eMovingDir::kLeft;
    if (angle > 90) return eMovingDir::kUp_Left;
    if (angle > 30) return eMovingDir::kUp_Right;
    if (angle >= -45) return eMovingDir::kRight;
    return angle >= -90 ? eMovingDir::kDown_Right : eMovingDir::kDown_Left;
}

Vec3 BezierUtils::Calculate2OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 BezierUtils::Calculate3OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

void BezierUtils::Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, std::span<Vec3> outData) {
    Sample(outData, [&](float t) { return Calculate2OrderPoint(t, p0, p1, p2); });
}

void BezierUtils::Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::span<Vec3> outData) {
    Sample(outData, [&](float t) { return Calculate3OrderPoint(t, p0, p1, p2, p3); });
}

std::vector<Vec3> BezierUtils::Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, int segmentNum) {
    std::vector<Vec3> points(segmentNum);
    Get2OrderPoints(p0, p1, p2, points);
    return points;
}

std::vector<Vec3> BezierUtils::Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segmentNum) {
    std::vector<Vec3> points(segmentNum);
    Get3OrderPoints(p0, p1, p2, p3, points);
    return points;
}

float Helper::AngleFit(float angle) {
    // `fmod` keeps the sign of the angle, so both ends need folding: 190 becomes -170, -190
    // becomes 170, and 540 leaves 180, which becomes -180.
    const float rest = std::fmod(angle, 360.0f);
    return rest < -180 ? rest + 360 : rest >= 180 ? rest - 360 : rest;
}

float Helper::AngleFit2(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    return rest < 0 ? rest + 360 : rest;
}

} // namespace Brask
