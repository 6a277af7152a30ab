/*
 * Shortens numbers, weights, times and big integers for display, and breaks marked text into lines
 * or pieces. Large numbers are first rounded to three significant digits and then matched with a
 * suffix; weights in tonnes take the same path. Nothing here keeps state between calls.
 */
#include "game/model/string_helper.h"

#include "base/big_integer.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "framework/data/language/language_table.h"

#include <array>
#include <cmath>

namespace Moxhaven::Game::StringHelper {

namespace {

constexpr std::string_view kNamedSuffixes = "KMBT";
// Four named suffixes and 78 lettered ones, three first letters times 26.
constexpr int kSuffixCount = 82;

/// The suffix for 1000 to the power of `index + 1`.
std::string Suffix(int index) {
    // Past the named ones, the index counts in base 26: 4 gives "aa", and 30 leaves 26, which
    // gives "ba".
    if (index < std::ssize(kNamedSuffixes)) return {kNamedSuffixes[index]};
    const int lettered = index - static_cast<int>(kNamedSuffixes.size());
    return {static_cast<char>('a' + lettered / 26), static_cast<char>('a' + lettered % 26)};
}

std::string Minify(double num) {
    // Starts at the largest power so that the first match is the right one. 1500 fails at a
    // million, matches at 1000 and becomes "1.5K".
    for (int i = kSuffixCount - 1; i >= 0; --i) {
        const double factor = std::pow(10.0, 3 * (i + 1));
        // Rounding may leave a number a hair under the power that it stands for.
        if (num >= factor * (1 - 1e-14)) return FormatValue(num / factor, "0.##") + Suffix(i);
    }
    return DoubleText(num);
}

} // namespace

std::string MinifyFormat(double num) {
    return Minify(Round(num, 3));
}

double Round(double d, int digits) {
    // Zero and negative numbers have no usable logarithm and come back unrounded.
    if (d <= 0) return d;
    // The power of ten just above `d` scales it to below 1. For 123456 that is 1000000; with three
    // digits 0.123456 becomes 0.123, and the result is 123000.
    const double magnitude = std::pow(10.0, std::floor(std::log10(d)) + 1);
    const double scale = std::pow(10.0, digits);
    return magnitude * (std::nearbyint(d / magnitude * scale) / scale);
}

std::string FormatWeight(float weight) {
    return weight > 999 ? MinifyFormat(weight / 1000) + "t" : Format("{0:F1}kg", weight);
}

std::string FormatTime(int sum) {
    return Format("{0:D2}:{1:D2}", sum / 60, sum % 60);
}

std::string GetRomaNum(int i) {
    constexpr std::array kNumerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    return i >= 1 && i <= std::ssize(kNumerals) ? kNumerals[i - 1] : std::to_string(i);
}

std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol) {
    // Whole-number division cuts instead of rounding: 12345 in units of 1000 leaves 345, divided
    // by 10 is 34, so the text reads "12.34".
    const BigInteger hundredths = num % index / (index / 100);
    return Format("{0}.{1:D2}{2}", (num / index).ToString(), hundredths.ToInt64(), sympol);
}

std::string TurnLine(std::string_view origin) {
    return ReplaceAll(origin, "~", "\n");
}

std::string TurnLineFromLanguageTable(std::string_view origin) {
    return TurnLine(TDLanguageTable::Get(origin));
}

std::optional<std::vector<std::string>> GetStringArror(std::string_view origin) {
    if (origin.empty()) return std::nullopt;
    return Words(origin, "|");
}

} // namespace Moxhaven::Game::StringHelper
