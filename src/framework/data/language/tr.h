// Shows a Chinese text, from the code or from a table's cell, in the player's language.
#pragma once

#include "base/args.h"

#include <string>
#include <string_view>

namespace Brask {

/// The text is its own language key, and its own fall-back.
std::string Tr(std::string_view text);

/// Formats a translated text. One whose places do not fit the arguments is logged and shown as it is.
std::string FillPlaces(const std::string& text, const Args& args);

/// `Tr("{0}级后解锁", level)`.
std::string Tr(std::string_view text, const auto& first, const auto&... rest) {
    return FillPlaces(Tr(text), Args{Arg(first), Arg(rest)...});
}

} // namespace Brask
