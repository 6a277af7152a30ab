/*
 * One set of clocks that BeginFrame moves on and the getters read back, so all callers between two
 * calls of it see the same values.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace Time {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Clocks {
    double time = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, scale = 1;
    int64_t frameCount = 0;
} s_Clocks;

} // namespace

double time() {
    return s_Clocks.time;
}
float deltaTime() {
    return s_Clocks.deltaTime;
}
double unscaledTime() {
    return s_Clocks.unscaledTime;
}
float unscaledDeltaTime() {
    return s_Clocks.unscaledDeltaTime;
}
int64_t frameCount() {
    return s_Clocks.frameCount;
}
float timeScale() {
    return s_Clocks.scale;
}
void SetTimeScale(float scale) {
    s_Clocks.scale = std::max(scale, 0.0f);
}

void BeginFrame(double elapsed) {
    // The cap comes before the scale: a stall of 2 s at scale 0.5 adds 1/6 s to time but the full
    // 2 s to unscaledTime.
    const double scaled = std::min(elapsed, kLongestFrame) * s_Clocks.scale;
    s_Clocks.time += scaled;
    s_Clocks.deltaTime = static_cast<float>(scaled);
    s_Clocks.unscaledTime += elapsed;
    s_Clocks.unscaledDeltaTime = static_cast<float>(elapsed);
    ++s_Clocks.frameCount;
}

void Reset() {
    // This also puts the scale back to 1.
    s_Clocks = {};
}

} // namespace Time
