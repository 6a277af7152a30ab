/*
 * Hashes a text's UTF-16 units in two interleaved lanes.
 */
#include "framework/runtime/text/string_hash.h"

#include "base/text.h"

int32_t Brask::StringHash(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // Unsigned, so that overflow wraps; signed overflow would be undefined.
    uint32_t lanes[] = {5381, 5381};
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941u);
}
