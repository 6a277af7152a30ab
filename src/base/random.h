#pragma once

#include "base/geometry.h"

#include <cstdint>

/// The engine's source of chance: the same for the same seed on every machine, and safe on any thread.
namespace Random {

void Seed(uint64_t seed);
/// From `min` up to but without `max`; `min` when they are equal.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1.
float Value();
Vec2 InsideUnitCircle();

} // namespace Random
