#pragma once

#include "base/args.h"

#include <string>
#include <string_view>

/// Fills the numbered places of `pattern`: "{0}", "{1:D2}", "{0,5}"; "{{" and "}}" are braces.
/// Throws `ParseError` for a malformed pattern and `BadArgument` for a place without an argument.
std::string FormatArgs(std::string_view pattern, const Args& args);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatArgs(pattern, Args{Arg(values)...});
}

/// One value in a number style: "D2" and "X2" (least digits), "F1" and "N0" (decimals; N groups thousands), or a
/// picture such as "00" or "0.##". Halves round away from zero. Anything but a number ignores the style.
std::string FormatValue(const Arg& value, std::string_view style);

/// The values' texts, one after another.
template <class... Values>
std::string Concat(const Values&... values) {
    return (std::string() + ... + Arg(values).ToString());
}
