#pragma once

// Lenient parsers for table cells and command parameters: what does not parse is 0 or false. Safe on any thread.

#include "base/args.h"
#include "base/geometry.h"

namespace Brask::Helper {

int String2Int(std::string_view value);
int64_t String2Int64(std::string_view value);
float String2Float(std::string_view value);
double String2Double(std::string_view value);
/// An integer above 0, or "true" in any letter case.
bool String2Bool(std::string_view value);

// Only the splitter's first character counts. Empty parts are kept, but the empty text gives an empty list.
std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter);
std::vector<int> String2ListInt(std::string_view value, std::string_view splitter);
std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter);
std::vector<bool> String2ListBool(std::string_view value, std::string_view splitter);
Args String2ObjectArray(std::string_view value, std::string_view splitter);
/// Here the empty text gives one 0.
std::vector<int> String2IntArray(std::string_view data, std::string_view split);

Vec2 String2Vector2(std::string_view pos, char split = ',');
Vec3 String2Vector3(std::string_view pos, char split = ',');
/// Channels from 0 to 255, as in "255,0,0"; white for the empty text.
Color String2Color(std::string_view value, char split);
/// "RRGGBB" or "RRGGBBAA"; white for the empty text. Anything but hexadecimal digits throws.
Color String2ColorHex(std::string_view value);
/// Up to eight hexadecimal digits without a prefix; anything else throws.
int ParseHex(std::string_view digits);

/// False for the ways in which a table says "nothing": "", "-1", "null", "Null" and "NULL".
bool IsConfigStringValid(std::string_view value);

/// The arguments from `start` on; none when it lies outside the list.
Args NewArgList(const Args& args, int start);
std::vector<std::string> NewStringList(const Args& args, int start);
/// These answer 0 or false past the end and for another kind of value, except that a text is parsed as an int.
int QueryIntArgs(const Args& args, int index);
bool QueryBoolArgs(const Args& args, int index);
float QueryFloatArgs(const Args& args, int index);

} // namespace Brask::Helper
