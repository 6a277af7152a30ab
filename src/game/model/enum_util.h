// Enum members from the text of table cells.
#pragma once

#include "base/enum_names.h"
#include "framework/runtime/core/log.h"
#include "game/model/game_namespace.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Moxhaven::Game {

namespace EnumUtil {

/// A text that names no member is logged and gives the value 0.
template <NamedEnum T>
T ConvertStringToEnum(std::string_view value) {
    const std::optional<T> member = TryParseEnum<T>(value);
    if (!member) Log::e("Convert string to enum error: {0}", value);
    return member.value_or(T{});
}

/// In ascending order of value.
template <NamedEnum T>
std::vector<T> GetValues() {
    std::vector<T> values = EnumValues<T>();
    std::ranges::sort(values);
    return values;
}

} // namespace EnumUtil

} // namespace Moxhaven::Game
