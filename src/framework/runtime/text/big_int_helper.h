#pragma once

// Digit grouping for numbers that are already text.

#include <string>
#include <string_view>

namespace Brask::BigIntHelper {

/// Puts a comma between groups of `offset` digits, counted from the right, but never before the last digit alone.
std::string Convert2CurrencyFormat(std::string_view msg, int offset);

} // namespace Brask::BigIntHelper
