/*
 * Converts between text and numbers, and from `double` to whole numbers. All numeric parsing goes
 * through one template that reports failure as an empty optional, which the throwing variants turn
 * into a `ParseError`; all rounding ends in `Saturate`.
 */
#include "base/numbers.h"

#include "base/text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` accepts no plus sign. "+-5" keeps its plus and so fails instead of reading
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12px" is caught by `end`. "inf"
    // and "nan" parse as floating point and are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T OrThrow(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) throw ParseError(text, expected);
    return *value;
}

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest `int64_t` rounds up to 2^63 as a `double`, so `>=` is needed to keep 2^63 itself
    // from the cast.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}
std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParse<int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) {
    return OrThrow(TryParseInt(text), text, "a whole number");
}
int64_t ParseLong(std::string_view text) {
    return OrThrow(TryParseLong(text), text, "a whole number");
}
float ParseFloat(std::string_view text) {
    return OrThrow(TryParseFloat(text), text, "a number");
}
double ParseDouble(std::string_view text) {
    return OrThrow(TryParseDouble(text), text, "a number");
}
bool ParseBool(std::string_view text) {
    return OrThrow(TryParseBool(text), text, "true or false");
}

// Negative zero equals 0 too, and so loses its sign.
std::string FloatText(float value) {
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}
std::string DoubleText(double value) {
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}
int64_t TruncateToLong(double value) {
    return Saturate<int64_t>(value);
}
// Rounds down before the cast, which cuts towards zero: -1.5 gives -2, where `TruncateToInt` gives
// -1.
int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}
// Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}
