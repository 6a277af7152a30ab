/*
 * Formats and takes apart short texts: numbers and amounts, URL parameters, call expressions such
 * as "Open(1)", and stack traces. The functions keep no state between calls; several rest on
 * `Split`, which keeps empty parts.
 */
#include "framework/runtime/text/helper_text.h"

#include "base/call_stack.h"
#include "base/text.h"
#include "framework/runtime/core/log.h"

namespace Brask::Helper {

std::string ListInt2String(const std::vector<int>& list, char split) {
    std::string text;
    for (const int number : list) text += text.empty() ? Concat(number) : Concat(split, number);
    return text;
}

std::string SafeFormat(std::string_view format, const Args& args) try {
    return FormatArgs(format, args);
} catch (const std::exception& exception) {
    Log::e(exception.what());
    return std::string(format);
}

std::string SafeFormat(std::string_view format, const std::string& paramList) {
    Args args;
    // The empty list still gives one argument, an empty text.
    for (const std::string& text : Split(paramList, ';')) args.Add(text);
    return SafeFormat(format, args);
}

std::string FormatAmount(int64_t count) {
    // The division cuts: 12999 gives "12K". Negative amounts are written in full.
    return count >= 10000 ? Format("{0}K", count / 1000) : std::to_string(count);
}

int GetCharacterCount(std::string_view str) {
    int width = 0;
    // A character outside the basic plane is two units and so counts 4.
    for (const char16_t unit : ToUtf16(str)) width += unit <= 127 ? 1 : 2;
    return width;
}

OrderedMap<std::string, std::string> GetUrlParmDict(std::string_view parmStr) {
    OrderedMap<std::string, std::string> pairs;
    for (const std::string& piece : Split(parmStr, '&')) {
        // Only pieces with exactly one "=" count: "a=" gives an empty value, while "a" and "a=1=2"
        // are skipped.
        if (const std::vector<std::string> parts = Split(piece, '='); parts.size() == 2) pairs.Add(parts[0], parts[1]);
    }
    return pairs;
}

std::string GetFuncName(std::string_view func) {
    return ReplaceAll(func.substr(0, func.find_first_of("()")), " ", "");
}

std::vector<std::string> GetFuncParams(std::string_view func) {
    const size_t open = func.find('(');
    if (open == std::string_view::npos) return {};
    const std::string_view rest = func.substr(open + 1);
    // Ends at the first ")", or at the end of the text without one. "F()" gives one empty
    // parameter.
    std::vector<std::string> params = Split(rest.substr(0, rest.find(')')), ',');
    for (std::string& param : params) param = std::string(Trim(param));
    return params;
}

std::string GetClassName(std::string_view name) {
    const size_t mark = name.find("_#");
    if (mark == std::string_view::npos) return {};
    // Without a dot the minimum makes the suffix empty: "Panel_#2" gives "Panel".
    return Concat(name.substr(0, mark), name.substr(std::min(name.find('.'), name.size())));
}

std::string GetStackTraceModelName() {
    // The trailing comma adds an empty name, so frames without a name are skipped too.
    const std::vector<std::string> skipped = Split("ResponseWrite,ResponseWriteError,", ',');
    const std::vector<StackFrame> frames = CallStack();
    std::vector<std::string> calls;
    // Runs from the outermost frame down to 1; frame 0 is left out.
    for (size_t i = frames.size(); i-- > 1;) {
        const std::vector<std::string> scopes = Split(frames[i].function, "::");
        if (std::ranges::count(skipped, scopes.back()) > 0) continue;
        calls.push_back(Join(std::span(scopes).last(std::min<size_t>(2, scopes.size())), "::") + "()");
    }
    return Join(calls, "->");
}

} // namespace Brask::Helper
