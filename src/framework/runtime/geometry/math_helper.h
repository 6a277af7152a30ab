#pragma once

// Angles, distances and Bézier curves. Angles are in degrees, counter-clockwise from +x.

#include "base/geometry.h"

#include <span>
#include <vector>

namespace Brask {

enum class eMovingDir { kNull, kUp, kDown, kLeft, kRight, kUp_Right, kUp_Left, kDown_Right, kDown_Left };

namespace MathHelper {

float AngleOfVector(Vec3 v);
inline float AngleFrom2Position(Vec3 from, Vec3 to) {
    return AngleOfVector(to - from);
}
/// One of the six directions that a figure is drawn in: never straight up or down.
eMovingDir Angle2AnimDir(float angle);

} // namespace MathHelper

/// The lists hold evenly spaced steps of t: without the start point, with the end point.
namespace BezierUtils {

Vec3 Calculate2OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 Calculate3OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
void Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, std::span<Vec3> outData);
void Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::span<Vec3> outData);
std::vector<Vec3> Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, int segmentNum);
std::vector<Vec3> Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segmentNum);

} // namespace BezierUtils

namespace Helper {

/// Into [-180, 180).
float AngleFit(float angle);
/// Into [0, 360).
float AngleFit2(float angle);
inline Vec3 EulerFit(Vec3 euler) {
    return {AngleFit(euler.x), AngleFit(euler.y), AngleFit(euler.z)};
}
/// The angles equal to `dest` that are reached from `begin` the short way round.
inline Vec3 GetSmoothEulerDest(Vec3 begin, Vec3 dest) {
    return begin + EulerFit(dest - begin);
}
inline float Angle2Radian(float angle) {
    return angle * kPi / 180;
}
inline float Radian2Angle(float radian) {
    return radian * 180 / kPi;
}

using ::Distance;
inline Vec3 IgnoreHeight(Vec3 point) {
    return {point.x, 0, point.z};
}
inline float Distance2D(Vec3 pos1, Vec3 pos2) {
    return IgnoreHeight(pos1 - pos2).Length();
}
inline bool IsDistanceLonger(Vec3 pos1, Vec3 pos2, float distance) {
    return (pos1 - pos2).LengthSquared() > distance * distance;
}

} // namespace Helper
} // namespace Brask
