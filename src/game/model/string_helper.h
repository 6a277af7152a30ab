// Short texts for numbers, weights and times.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BigInteger;

namespace Moxhaven::Game {

namespace StringHelper {

/// Throws `ParseError` for a text that names no member.
template <NamedEnum T>
T ParseStringToEnum(std::string_view str) {
    return ParseEnum<T>(str);
}

/// Three significant digits and a suffix for the thousands: K, M, B, T, then aa to cz.
std::string MinifyFormat(double num);
/// Keeps `digits` significant digits of a positive number; a tie goes to the even digit.
double Round(double d, int digits);
/// Kilograms, or tonnes above 999.
std::string FormatWeight(float weight);
/// Seconds as "mm:ss"; the minutes may pass 59.
std::string FormatTime(int sum);
/// "I" to "VIII"; any other number in digits.
std::string GetRomaNum(int i);
/// `num` in units of `index`, cut to two decimals. `index` must be 100 or more.
std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol);

/// Every "~" becomes a line break.
std::string TurnLine(std::string_view origin);
std::string TurnLineFromLanguageTable(std::string_view origin);
/// The pieces between bars, without empty ones; nothing for the empty text.
std::optional<std::vector<std::string>> GetStringArror(std::string_view origin);

} // namespace StringHelper

} // namespace Moxhaven::Game
