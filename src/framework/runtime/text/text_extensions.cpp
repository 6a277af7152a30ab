/*
 * Turns hexadecimal text into colours through `ParseHex` and strips leading characters.
 */
#include "framework/runtime/text/text_extensions.h"

#include "base/text.h"
#include "framework/runtime/text/helper_parse.h"

namespace Brask::CustomExtensions {

using Helper::ParseHex;

// An `item` that isn't exactly one character leaves the text as it is; an empty one would
// otherwise match forever.
std::string TrimHeadChar(std::string_view str, std::string_view item) {
    while (CharacterCount(item) == 1 && str.starts_with(item)) str.remove_prefix(item.size());
    return std::string(str);
}

Color HexToColor(std::string_view hex, bool alpha) {
    const auto channel = [hex](size_t index) { return ParseHex(hex.substr(2 * index, 2)); };
    return Color::FromBytes(channel(0), channel(1), channel(2), alpha ? channel(3) : 255);
}

Color StringToColor(std::string_view colorStr) {
    return colorStr.empty() ? Color::Clear() : IntToColor(ParseHex(colorStr));
}

Color IntToColor(int colorInt) {
    // Bits 24 and up are ignored: 0x12FF8000 gives 255, 128, 0.
    return Color::FromBytes(colorInt >> 16 & 255, colorInt >> 8 & 255, colorInt & 255);
}

} // namespace Brask::CustomExtensions
