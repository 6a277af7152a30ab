#pragma once

#include "base/wall_clock.h"

#include <cstdint>

/// The frame clocks, in seconds. All but `realtimeSinceStartup` stand still within a frame.
namespace Time {

/// Scaled. A frame counts for at most a third of a second, so that a stall does not fling things about.
double time();
float deltaTime();

/// The time that really passed, stalls included.
double unscaledTime();
float unscaledDeltaTime();
inline double realtimeSinceStartup() {
    return WallClock::Uptime();
}

int64_t frameCount();

float timeScale();
/// Takes effect from the next frame.
void SetTimeScale(float scale);

/// For `Scene`.
void BeginFrame(double elapsed);
void Reset();

} // namespace Time
