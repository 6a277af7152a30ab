#pragma once

// Strict conversions of texts: what does not parse throws.

#include "base/enum_names.h"
#include "base/geometry.h"

namespace Brask::CustomExtensions {

/// Without its leading run of the one character `item`.
std::string TrimHeadChar(std::string_view str, std::string_view item);

/// "RRGGBB", followed by "AA" when `alpha`.
Color HexToColor(std::string_view hex, bool alpha);
/// `IntToColor` of a hexadecimal number; transparent black for the empty text.
Color StringToColor(std::string_view colorStr);
/// 0xRRGGBB, opaque.
Color IntToColor(int colorInt);

template <NamedEnum T>
T GetStringEnum(std::string_view val) {
    return ParseEnum<T>(val);
}

} // namespace Brask::CustomExtensions
