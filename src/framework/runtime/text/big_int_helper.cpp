/*
 * Copies a number's text and inserts commas by counting the characters still to come.
 */
#include "framework/runtime/text/big_int_helper.h"

#include <stdexcept>

std::string Brask::BigIntHelper::Convert2CurrencyFormat(std::string_view msg, int offset) {
    if (offset < 1) throw std::invalid_argument("A group holds at least one digit");
    std::string result;
    size_t following = msg.size();
    for (const char c : msg) {
        const bool isLeadingSign = result.empty() && (c == '-' || c == '+');
        result += c;
        // For "-123456" and 3, the sign has 6 to follow but takes no comma; the digit 3 has 3:
        // "-123,456".
        if (--following >= 2 && following % static_cast<size_t>(offset) == 0 && !isLeadingSign) result += ',';
    }
    return result;
}
