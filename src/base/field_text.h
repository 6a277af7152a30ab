#pragma once

// How content writes the value of a field. A type joins in with its own `ParseField` overload, declared beside it.
// All throw `ParseError`.

#include "base/enum_names.h"
#include "base/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, int64_t& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, double& value);
void ParseField(std::string_view text, std::string& value);
/// "x y" or "x,y"; one number stands for both.
void ParseField(std::string_view text, Vec2& value);
/// "x y" or "x y z".
void ParseField(std::string_view text, Vec3& value);
/// "x y width height".
void ParseField(std::string_view text, Rect& value);
/// "#RGB", "#RRGGBB" or "#RRGGBBAA".
void ParseField(std::string_view text, Color& value);

/// Numbers between blanks or commas.
std::vector<float> ParseFloats(std::string_view text);
/// The items of a list: between semicolons when there are any, else between blanks.
std::vector<std::string> ListItems(std::string_view text);
int ParseEnumField(std::string_view text, const EnumInfo& info);

/// A member's name in any letter case; "top-left" is `TopLeft`.
template <NamedEnum E>
void ParseField(std::string_view text, E& value) {
    value = static_cast<E>(ParseEnumField(text, DescribeEnum(value)));
}

template <class T>
    requires requires(std::string_view text, T& item) { ParseField(text, item); }
void ParseField(std::string_view text, std::optional<T>& value) {
    ParseField(text, value.emplace());
}

template <class T>
    requires requires(std::string_view text, T& item) { ParseField(text, item); }
void ParseField(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& item : ListItems(text)) {
        T value{};
        ParseField(item, value);
        values.push_back(std::move(value));
    }
}

template <class T>
concept ParsableField = requires(std::string_view text, T& value) { ParseField(text, value); };

template <ParsableField T>
T ParseAs(std::string_view text) {
    T value{};
    ParseField(text, value);
    return value;
}
