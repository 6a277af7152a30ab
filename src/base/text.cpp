/*
 * Cuts, joins, trims and converts UTF-8 strings. Letter case and trimming work byte by byte, since
 * no byte of a multi-byte character is below 0x80. Counting, substrings and UTF-16 go through
 * UTF-32 instead: DecodeUtf8 turns malformed input into U+FFFD, and EncodeUtf8 does the same with
 * values that are no character, so what it writes is well-formed.
 */
#include "base/text.h"

#include <algorithm>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kBlanks = " \t\r\n\v\f";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

bool IsScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

/// Takes one character off the front of `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // Read as unsigned, because a plain char may be signed, and then 0xE2 would be negative and
    // pass for ASCII.
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead goes before any check, so the loop in DecodeUtf8 moves on even past a malformed
    // byte.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF continue a character, 0xC0 and 0xC1 could begin nothing but overlong forms, and
    // a lead above 0xF4 lies past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t c = lead & (0x3F >> tail);
    for (size_t i = 0; i < tail; ++i) {
        // A broken tail costs the lead alone and the bytes after it are read afresh: E2 41 gives
        // U+FFFD and then "A".
        if (i >= text.size() || (text[i] & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (text[i] & 0x3F);
    }
    text.remove_prefix(tail);
    // The least value that needs so many tail bytes. E0 80 AF decodes to 0x2F, which is below
    // 0x800, so the three bytes become one U+FFFD.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return c >= kSmallest[tail] && IsScalar(c) ? c : kReplacement;
}

} // namespace

ParseError::ParseError(std::string_view text, std::string_view expected)
    : std::runtime_error('"' + std::string(text) + "\" is not " + std::string(expected)) {}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it is not searched for and the text stays
    // one piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t at = text.find_first_not_of(separators); at != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, at);
        // For a word that ends the text, `end` is npos: substr cuts the huge length down, and the
        // next search starts past the end and stops the loop.
        words.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // The first piece is told by its address, not its content, so equal or empty pieces still
        // get their separators.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

// The result points into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` leaves the text as it is, because Split then gives a single piece.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t c : characters) {
        if (!IsScalar(c)) c = kReplacement;
        // The number of bytes after the lead. U+20AC has two: the lead is 0xE0 | 0x2, and the tail
        // bytes are 0x82 and 0xAC.
        const int tail = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        constexpr char32_t kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(kLead[tail] | c >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t c : DecodeUtf8(text)) {
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            // The low ten bits of 0x10000 are zero, so it need not be subtracted here. U+1F600
            // gives D83D DE00.
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A surrogate without its partner is passed on alone, and EncodeUtf8 makes it U+FFFD.
        const bool isPair = (c & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00;
        if (isPair) c = 0x10000 + ((c & 0x3FF) << 10 | (units[++i] & 0x3FF));
        characters += c;
    }
    return EncodeUtf8(characters);
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string Substring(std::string_view text, int first, int count) {
    const std::u32string characters = DecodeUtf8(text);
    // Clamped to the text, as substr throws for a start past the end. A negative `first` counts as
    // 0 and does not shorten `count`.
    const size_t start = std::min<size_t>(std::max(first, 0), characters.size());
    return EncodeUtf8(std::u32string_view(characters).substr(start, count < 0 ? std::u32string::npos : count));
}
