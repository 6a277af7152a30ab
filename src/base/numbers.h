#pragma once

// Numbers to and from text, whatever the locale, and conversions that are defined for every value.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The whole text must be one number in range; outer blanks and a leading "+" are allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false", in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

// The same, throwing `ParseError`.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

/// At most 7 significant digits, so that 1.1f * 100 reads "110".
std::string FloatText(float value);
/// At most 15 significant digits.
std::string DoubleText(double value);

// These saturate at the ends of the range, and take NaN for 0.
int TruncateToInt(double value);
int64_t TruncateToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

// Sums and differences that stop at the ends of the range, for numbers that a save or a table may push to them.
template <std::signed_integral T>
T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingSubtract(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingMultiply(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
