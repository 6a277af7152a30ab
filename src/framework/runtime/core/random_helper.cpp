/*
 * Draws numbers from one shared linear congruential sequence. A Range without a seed advances the
 * state through Step and maps the result into the range. With newSeed the same mapping runs on one
 * step from that seed, so equal arguments give equal results and the shared sequence stays put.
 */
#include "framework/runtime/core/random_helper.h"

#include "base/wall_clock.h"

namespace Brask::RandomHelper {
namespace {

constexpr float precisionFactor = 1.5259022e-05f;

int& State() {
    static int state = static_cast<int>(WallClock::Now().ticks());
    return state;
}

int Step() {
    return State() = CalSeed(State());
}

int64_t Pick(int64_t min, int64_t max, int state) {
    if (min >= max) return min;
    // Mixes higher bits into the low ones, which the remainder depends on: the lowest bit of the
    // raw sequence merely alternates.
    const auto mixed = static_cast<uint64_t>(state ^ (state >> 15));
    // The span is taken unsigned, so it cannot overflow. The maximum is excluded: 5 to 8 gives 5,
    // 6 or 7.
    return min + static_cast<int64_t>(mixed % (static_cast<uint64_t>(max) - static_cast<uint64_t>(min)));
}

float PickFloat(float min, float max, int state) {
    // Gives 0 to 65535, which the factor scales to about 0 to 1, so the maximum itself can be
    // reached.
    const auto upperBits = static_cast<float>(static_cast<uint32_t>(state) >> 16);
    return max > min ? min + (max - min) * (precisionFactor * upperBits) : min;
}

} // namespace

int Range(int min, int max) {
    return static_cast<int>(Pick(min, max, Step()));
}
int64_t Range(int64_t min, int64_t max) {
    return Pick(min, max, Step());
}
float Range(float min, float max) {
    return PickFloat(min, max, Step());
}
int Range(int min, int max, int newSeed) {
    return static_cast<int>(Pick(min, max, CalSeed(newSeed)));
}
float Range(float min, float max, int newSeed) {
    return PickFloat(min, max, CalSeed(newSeed));
}

int CalSeed(int inputSeed) {
    // Unsigned, because the product is meant to wrap and signed overflow is undefined.
    return static_cast<int>(static_cast<uint32_t>(inputSeed) * 214013u + 2531011u);
}

int seed() {
    return State();
}
void SetSeed(int seed) {
    State() = seed;
}

} // namespace Brask::RandomHelper
