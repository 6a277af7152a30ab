/*
 * Draws every number from one generator behind a mutex, so threads share a single sequence that
 * `Seed` restarts.
 */
#include "base/random.h"

#include <mutex>
#include <random>

namespace Random {
namespace {

std::mutex s_Mutex;
std::mt19937_64 s_Generator{std::random_device()()};

uint64_t Next() {
    const std::scoped_lock lock(s_Mutex);
    return s_Generator();
}

} // namespace

void Seed(uint64_t seed) {
    const std::scoped_lock lock(s_Mutex);
    s_Generator.seed(seed);
}

int Range(int min, int max) {
    if (min == max) return min;
    // Widened first, as the difference may overflow an `int`.
    const int64_t span = int64_t{max} - min;
    // Downwards also works: from 5 to 2 gives 5, 4 or 3.
    const auto step = static_cast<int64_t>(Next() % std::abs(span));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Range(float min, float max) {
    return Lerp(min, max, Value());
}

float Value() {
    // A `float` holds every 24-bit whole number exactly.
    constexpr uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / kLargest;
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly over the area.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

} // namespace Random
