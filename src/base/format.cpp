#include "base/format.h"

#include "base/numbers.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace {

constexpr int kMostDigits = 99;

struct NumberStyle {
    int leastDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

NumberStyle ReadPicture(std::string_view picture) {
    if (picture.find_first_not_of("0#.,") != std::string_view::npos) throw ParseError(picture, "a number style");
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(fraction, '0')),
            std::min(static_cast<int>(fraction.size()), kMostDigits), Contains(whole, ",")};
}

int Precision(std::string_view style, int fallback) {
    return style.size() > 1 ? std::clamp(ParseInt(style.substr(1)), 0, kMostDigits) : fallback;
}

NumberStyle ReadStyle(std::string_view style) {
    switch (ToUpper(style).front()) {
    case 'D': return {Precision(style, 1)};
    case 'F': return {1, Precision(style, 2), Precision(style, 2)};
    case 'N': return {1, Precision(style, 2), Precision(style, 2), true};
    default: return ReadPicture(style);
    }
}

std::string FormatNumber(long double value, const NumberStyle& style) {
    // The nudge lifts a half that binary cannot hold exactly, such as 1.005, to where it was meant to be.
    const long double scaled = std::abs(value) * std::pow(10.0L, style.mostDecimals);
    const long double rounded = std::round(scaled + (scaled == std::floor(scaled) ? 0 : scaled * 3e-16L));
    const std::string digits = fmt::format("{:0{}.0f}", rounded, style.mostDecimals + std::max(style.leastDigits, 1));

    std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
    std::string fraction = digits.substr(whole.size());
    while (std::ssize(fraction) > style.leastDecimals && fraction.back() == '0') fraction.pop_back();
    for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");
    return (value < 0 && rounded != 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::optional<int64_t> WholeNumber(const Arg& value) {
    if (const std::optional<int> number = value.TryGet<int>()) return *number;
    return value.TryGet<int64_t>();
}

/// `place` is what stands between the braces: index[,width][:style].
std::string FillPlace(std::string_view place, const Args& args) {
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view style = place.substr(std::min(head.size() + 1, place.size()));
    const std::vector<std::string> numbers = Split(head, ',');

    const std::string text = FormatValue(args[ParseInt(numbers[0])], style);
    if (numbers.size() == 1) return text;
    const int width = std::clamp(ParseInt(numbers[1]), -kMostDigits, kMostDigits);
    const std::string padding(std::max(std::abs(width) - CharacterCount(text), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatValue(const Arg& value, std::string_view style) {
    if (style.empty()) return value.ToString();
    if (const std::optional<int64_t> whole = WholeNumber(value)) {
        if (style.front() == 'X') return fmt::format("{:0{}X}", *whole, Precision(style, 1));
        if (style.front() == 'x') return fmt::format("{:0{}x}", *whole, Precision(style, 1));
        return FormatNumber(static_cast<long double>(*whole), ReadStyle(style));
    }
    if (value.Is<float>() || value.Is<double>()) {
        // Read back from its text, a float is the decimal that it stands for.
        if (const auto real = TryParseDouble(value.ToString())) return FormatNumber(*real, ReadStyle(style));
    }
    return value.ToString();
}

std::string FormatArgs(std::string_view pattern, const Args& args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += pattern[++at];
        } else {
            const size_t end = pattern.find('}', at);
            if (c == '}' || end == std::string_view::npos) throw ParseError(pattern, "a format pattern");
            text += FillPlace(pattern.substr(at + 1, end - at - 1), args);
            at = end;
        }
    }
    return text;
}
