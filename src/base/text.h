#pragma once

// UTF-8 text. Letter case and blanks are those of ASCII; lengths are counted in characters.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Thrown by every strict parse.
class ParseError : public std::runtime_error {
public:
    ParseError(std::string_view text, std::string_view expected);
};

/// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The pieces between runs of any of `separators`; never an empty one.
std::vector<std::string> Words(std::string_view text, std::string_view separators = " \t\r\n");
std::string Join(std::span<const std::string> pieces, std::string_view separator);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

int CharacterCount(std::string_view text);
/// Up to `count` characters from the character `first` on; all that are left when `count` is negative.
std::string Substring(std::string_view text, int first, int count = -1);
