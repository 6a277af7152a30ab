/*
 * Turns UTF-8 text into measured, coloured letters and breaks them into lines for a given width.
 * The constructor reads tags and measures once; Wrap leaves the letters alone, so one paragraph
 * can be wrapped at several widths. Wrap gets its break places from MayBreakBefore and the indent
 * of bulleted paragraphs from HangingIndent, and MakeLine trims and measures each finished line.
 */
#include "engine/ui/typesetting/paragraph.h"

#include "base/text.h"
#include "engine/ui/typesetting/font.h"

#include <algorithm>

namespace {

constexpr std::u32string_view kColorOpen = U"<color=", kColorClose = U"</color>";
constexpr std::u32string_view kNeverFirst = U"，。、；：？！…—～·）》」』】”’％,.;:?!)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
constexpr std::u32string_view kBullets = U"·•";
/// Lets a text fit the width that was measured from it, in spite of rounding.
constexpr float kTolerance = 0.01f;

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}
bool IsIdeographic(char32_t character) {
    return character >= 0x2E80;
}

/// Applies the tag that `rest` starts with and returns its length, or 0 when it starts with none.
std::size_t ReadTag(std::u32string_view rest, std::vector<Color>& colors) {
    if (rest.starts_with(kColorClose)) {
        // A closing tag without an open one is still swallowed, and changes nothing.
        if (!colors.empty()) colors.pop_back();
        return kColorClose.size();
    }
    if (!rest.starts_with(kColorOpen)) return 0;
    const std::size_t end = rest.find(U'>');
    if (end == std::u32string_view::npos) return 0;
    const auto color = Color::TryParse(EncodeUtf8(rest.substr(kColorOpen.size(), end - kColorOpen.size())));
    // A tag without its end or with an unreadable colour returns 0, so its characters stay in the
    // text as ordinary letters.
    if (!color) return 0;
    colors.push_back(*color);
    return end + 1;
}

} // namespace

Paragraph::Paragraph(std::string_view source, bool readTags) {
    const std::u32string characters = DecodeUtf8(source);
    // A stack, so that closing an inner colour brings back the one around it.
    std::vector<Color> colors;
    for (std::size_t i = 0; i < characters.size();) {
        if (const std::size_t tag = readTags ? ReadTag(std::u32string_view(characters).substr(i), colors) : 0) {
            i += tag;
            continue;
        }
        const char32_t character = characters[i] == U'\t' ? U' ' : characters[i];
        // Other control characters, such as a carriage return, are dropped, but the index still
        // counts them.
        if (character >= U' ' || character == U'\n')
            m_Letters.push_back({character, static_cast<int>(i), character == U'\n' ? 0 : Font::S().Advance(character),
                                 colors.empty() ? std::nullopt : std::optional(colors.back())});
        ++i;
    }
}

std::vector<Paragraph::Line> Paragraph::Wrap(float maxWidth) const {
    std::vector<Line> lines;
    const int count = static_cast<int>(m_Letters.size());
    int first = 0, lastBreak = 0;
    float width = 0, indent = 0, hanging = HangingIndent(0);
    for (int i = 0; i < count; ++i) {
        const Letter& letter = m_Letters[i];
        if (i > first && MayBreakBefore(i)) lastBreak = i;
        width += letter.advance;
        // Blanks may stick out past the width, since MakeLine trims them. Asking for i > first
        // gives each line at least one letter, so the loop moves on even when a single letter is
        // too wide.
        const bool overflows = indent + width > maxWidth + kTolerance && letter.character != U' ' && i > first;
        if (letter.character != U'\n' && !overflows) continue;

        const bool cutsWord = letter.character != U'\n' && lastBreak <= first;
        // With letters 0.5 wide and a width of 2, "ab cd" overflows at d and goes back to the
        // break before c. "abcde" has no break, so it is cut before e.
        const int next = letter.character == U'\n' ? i + 1 : cutsWord ? i : lastBreak;
        lines.push_back(MakeLine(first, next, indent));
        lines.back().cutsWord = cutsWord;
        if (letter.character == U'\n') hanging = HangingIndent(next);
        indent = letter.character == U'\n' ? 0 : hanging;
        first = next;
        width = 0;
        // Go back to the first letter of the new line; those after the break are measured again.
        i = next - 1;
    }
    // A text that ends in a line feed gets an empty last line here.
    lines.push_back(MakeLine(first, count, indent));
    return lines;
}

bool Paragraph::MayBreakBefore(int letter) const {
    const char32_t before = m_Letters[letter - 1].character, after = m_Letters[letter].character;
    // A blank never opens a wrapped line; it stays at the end of the one before.
    if (after == U' ' || IsOneOf(after, kNeverFirst) || IsOneOf(before, kNeverLast)) return false;
    // A hyphen allows a break in "well-known" but not in "10-20" or before "-5", as digits do not
    // come after '9'.
    const bool afterDash = before == U'—' || (before == U'-' && after > U'9');
    return before == U' ' || afterDash || IsIdeographic(before) || IsIdeographic(after);
}

float Paragraph::HangingIndent(int first) const {
    const bool isBulleted = first + 1 < static_cast<int>(m_Letters.size()) &&
                            IsOneOf(m_Letters[first].character, kBullets) && m_Letters[first + 1].character == U' ';
    return isBulleted ? m_Letters[first].advance + m_Letters[first + 1].advance : 0;
}

Paragraph::Line Paragraph::MakeLine(int first, int end, float indent) const {
    while (end > first && IsOneOf(m_Letters[end - 1].character, U" \n")) --end;
    Line line{first, end, 0, indent};
    for (int i = first; i < end; ++i) line.width += m_Letters[i].advance;
    return line;
}

float WidestOf(std::span<const Paragraph::Line> lines) {
    float widest = 0;
    for (const Paragraph::Line& line : lines) widest = std::max(widest, line.indent + line.width);
    return widest;
}
