#pragma once

// The game's own random sequence: one linear congruential generator, started from the clock. Main thread only.

#include <cstdint>

/// Every unseeded draw advances the sequence once, even over an empty range, which gives `min`.
namespace Brask::RandomHelper {

/// In [min, max).
int Range(int min, int max);
int64_t Range(int64_t min, int64_t max);
/// In [min, max].
float Range(float min, float max);

/// The same draws from a state of the caller's; the shared sequence is left as it was.
int Range(int min, int max, int newSeed);
float Range(float min, float max, int newSeed);

/// One step of the generator.
int CalSeed(int inputSeed);

int seed();
void SetSeed(int seed);

} // namespace Brask::RandomHelper
