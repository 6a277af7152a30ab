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

/// A copy of any one element. Throws for an empty list.
template <class List>
typename List::value_type Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Random
