#pragma once

// Small services on texts. Safe on any thread.

#include "base/args.h"
#include "base/ordered_map.h"

namespace Brask::Helper {

std::string ListInt2String(const std::vector<int>& list, char split);
/// A format that does not fit its arguments is logged and comes back as it is.
std::string SafeFormat(std::string_view format, const Args& args);
/// The arguments stand between semicolons.
std::string SafeFormat(std::string_view format, const std::string& paramList);
/// Whole thousands, as "12K", from 10000 on.
std::string FormatAmount(int64_t count);

inline std::string StringClone(std::string_view value) {
    return std::string(value);
}
inline bool StringStartWith(std::string_view str, std::string_view value) {
    return str.starts_with(value);
}
/// The width on display: 1 for an ASCII character, 2 for any other UTF-16 unit.
int GetCharacterCount(std::string_view str);
/// The pairs of "a=1&b=2". A repeated key throws.
OrderedMap<std::string, std::string> GetUrlParmDict(std::string_view parmStr);

/// "OpenPanel" and {"1", "ab"} of "Open Panel(1, ab)".
std::string GetFuncName(std::string_view func);
std::vector<std::string> GetFuncParams(std::string_view func);
/// "Panel.res" of "Panel_#2.res"; empty for a name without "_#".
std::string GetClassName(std::string_view name);

/// The chain of calls that led here, outermost first: "A::Run()->B::Load()".
std::string GetStackTraceModelName();

} // namespace Brask::Helper
