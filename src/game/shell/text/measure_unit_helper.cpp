/*
 * Keeps a large counter as four preferences of base 1000. Each call loads all four, and AddCount
 * writes them back only after every part has been added. The other functions rely on the lower
 * parts staying between 0 and 999, which AddTo ensures.
 */
#include "game/shell/text/measure_unit_helper.h"

#include "base/numbers.h"
#include "engine/host/preferences.h"

#include <array>

namespace Moxhaven::Game {
namespace {

constexpr int kScale = 1000, kUnitCount = 4;
/// From the billions down, as are the names below.
using Units = std::array<int, kUnitCount>;
constexpr const char* kKeys[] = {"Bill_count_key", "mill_count_key", "thousand_count_key", "normal_count_key"};
constexpr const char* kSuffixes[] = {"B", "M", "K"};

Units Load() {
    Units units;
    for (int i = 0; i < kUnitCount; ++i) units[i] = Preferences::GetInt(kKeys[i]);
    return units;
}

/// Adds to one unit, borrowing from or carrying to those above.
bool AddTo(Units& units, int unit, int delta) {
    units[unit] += delta;
    if (unit == 0) return units[unit] >= 0;
    // One borrow is enough, as a part falls to -999 at the lowest. Taking 1 from 1M leaves 999
    // units, then 999K, and 0M.
    const int carry = units[unit] < 0 ? -1 : units[unit] / kScale;
    units[unit] -= carry * kScale;
    return AddTo(units, unit - 1, carry);
}

} // namespace

bool MeasureUnitHelper::AddCount(int BCount, int MCount, int KCount, int normal) {
    Units units = Load();
    const Units amount{BCount, MCount, KCount, normal};
    for (int i = kUnitCount - 1; i >= 0; --i) {
        // Only the local copy has changed so far, so leaving here keeps the stored counter.
        if (!AddTo(units, i, amount[i])) return false;
    }
    for (int i = 0; i < kUnitCount; ++i) Preferences::SetInt(kKeys[i], units[i]);
    return true;
}

std::string MeasureUnitHelper::GetTotalCount() {
    const Units units = Load();
    for (int i = 0; i < kUnitCount - 1; ++i) {
        if (units[i] != 0)
            return FloatText(static_cast<float>(units[i] + units[i + 1] / double{kScale})) + kSuffixes[i];
    }
    return std::to_string(units.back());
}

bool MeasureUnitHelper::CompareToTotal(int BCount, int MCount, int KCount, int normal) {
    // Arrays compare from the first element on, here the billions, so the first part that differs
    // decides.
    return Load() >= Units{BCount, MCount, KCount, normal};
}

} // namespace Moxhaven::Game
