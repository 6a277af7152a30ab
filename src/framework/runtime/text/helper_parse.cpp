/*
 * Turns texts into numbers, lists, vectors and colours, and reads typed values out of argument
 * lists. The list parsers split first and hand each part to the matching single parser, so a bad
 * part becomes 0 or false and the others keep their positions. Hexadecimal text takes a strict
 * path through `ParseHex`, which throws instead.
 */
#include "framework/runtime/text/helper_parse.h"

#include "base/numbers.h"
#include "base/text.h"

#include <charconv>

namespace Brask::Helper {
namespace {

std::vector<std::string> Parts(std::string_view value, std::string_view splitter) {
    if (splitter.empty()) throw std::invalid_argument("A splitter needs a character");
    return Split(value, Substring(splitter, 0, 1));
}

template <class T>
std::vector<T> ParseEach(const std::vector<std::string>& parts, T (*parse)(std::string_view)) {
    std::vector<T> values;
    values.reserve(parts.size());
    for (const std::string& part : parts) values.push_back(parse(part));
    return values;
}

/// Commas may group the digits before the decimal point.
std::string Ungrouped(std::string_view value) {
    // "1,234.5" is cut into "1,234" and ".5" and becomes "1234.5"; commas after the point stay.
    const std::string_view whole = value.substr(0, value.find_first_of(".eE"));
    // A comma ahead of the first digit groups nothing, so the parser gets the text unchanged.
    if (whole.find(',') < whole.find_first_of("0123456789")) return std::string(value);
    return ReplaceAll(whole, ",", "").append(value.substr(whole.size()));
}

Color FromChannels(std::vector<int> channels) {
    // Read before the resize, which drops a fourth channel and fills missing ones with 0: {255,
    // 128} becomes 255, 128, 0 with alpha 255.
    const int alpha = channels.size() > 3 ? channels[3] : 255;
    channels.resize(3);
    return Color::FromBytes(channels[0], channels[1], channels[2], alpha);
}

Arg ArgAt(const Args& args, int index) {
    return index < args.size() ? args[index] : Arg();
}

} // namespace

int String2Int(std::string_view value) {
    return TryParseInt(value).value_or(0);
}
int64_t String2Int64(std::string_view value) {
    return TryParseLong(value).value_or(0);
}
float String2Float(std::string_view value) {
    return TryParseFloat(Ungrouped(value)).value_or(0);
}
double String2Double(std::string_view value) {
    return TryParseDouble(Ungrouped(value)).value_or(0);
}
bool String2Bool(std::string_view value) {
    // "2" passes as an integer; "true" counts as 0 there and needs the second test.
    return String2Int(value) > 0 || TryParseBool(value).value_or(false);
}

std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter) {
    return value.empty() ? std::vector<std::string>() : Parts(value, splitter);
}

std::vector<int> String2ListInt(std::string_view value, std::string_view splitter) {
    return ParseEach(String2ListString(value, splitter), String2Int);
}

std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter) {
    // Splitting comes before ungrouping: "1,234" gives 1 and 234 with a comma as splitter, but
    // 1234 with ";".
    return ParseEach(String2ListString(value, splitter), String2Float);
}

std::vector<bool> String2ListBool(std::string_view value, std::string_view splitter) {
    return ParseEach(String2ListString(value, splitter), String2Bool);
}

Args String2ObjectArray(std::string_view value, std::string_view splitter) {
    Args parts;
    for (const std::string& part : String2ListString(value, splitter)) parts.Add(part);
    return parts;
}

std::vector<int> String2IntArray(std::string_view data, std::string_view split) {
    // Calls `Parts` directly, so the empty text keeps its one empty part, which parses to 0.
    return ParseEach(Parts(data, split), String2Int);
}

Vec2 String2Vector2(std::string_view pos, char split) {
    return String2Vector3(pos, split).xy();
}

Vec3 String2Vector3(std::string_view pos, char split) {
    std::vector<float> parts = ParseEach(Split(pos, split), String2Float);
    // "1,2" becomes (1, 2, 0), and parts past the third are dropped.
    parts.resize(3);
    return {parts[0], parts[1], parts[2]};
}

Color String2Color(std::string_view value, char split) {
    return value.empty() ? Color::White() : FromChannels(ParseEach(Split(value, split), String2Int));
}

Color String2ColorHex(std::string_view value) {
    std::vector<int> channels;
    // Two digits make a channel, four channels at most: "FF8000" gives 255, 128, 0. An odd last
    // digit stands alone, so "F" is 15.
    for (size_t at = 0; at < value.size() && channels.size() < 4; at += 2)
        channels.push_back(ParseHex(value.substr(at, 2)));
    return value.empty() ? Color::White() : FromChannels(channels);
}

int ParseHex(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    // Parsing stops at the first foreign character, so "12G" and "0x1F" fail the end test; empty
    // text and values over 32 bits fail the error test.
    if (error != std::errc() || end != digits.end()) throw ParseError(digits, "hexadecimal digits");
    return static_cast<int>(value);
}

bool IsConfigStringValid(std::string_view value) {
    return !value.empty() && value != "-1" && value != "null" && value != "Null" && value != "NULL";
}

Args NewArgList(const Args& args, int start) {
    return start >= 0 && start < args.size() ? args.From(start) : Args();
}

std::vector<std::string> NewStringList(const Args& args, int start) {
    std::vector<std::string> texts;
    for (const Arg& arg : NewArgList(args, start)) texts.push_back(arg.ToString());
    return texts;
}

int QueryIntArgs(const Args& args, int index) {
    const Arg arg = ArgAt(args, index);
    // Parts from `String2ObjectArray` are texts, so "12" has to be parsed to answer 12.
    return arg.Is<std::string>() ? String2Int(arg.As<std::string>()) : arg.TryGet<int>().value_or(0);
}

bool QueryBoolArgs(const Args& args, int index) {
    return ArgAt(args, index).TryGet<bool>().value_or(false);
}
float QueryFloatArgs(const Args& args, int index) {
    return ArgAt(args, index).TryGet<float>().value_or(0);
}

} // namespace Brask::Helper
