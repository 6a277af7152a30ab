#pragma once

#include "base/geometry.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// A text made ready to be set: its colour tags read, its letters measured, and the places known where Chinese
/// and English let a line end. Lengths are in font sizes.
class Paragraph {
public:
    struct Letter {
        char32_t character;
        int index; ///< Among the characters of the source, tags counted.
        float advance;
        std::optional<Color> color;
    };

    /// The letters [first, end), less the blanks and the line feed that close the line.
    struct Line {
        int first = 0, end = 0;
        float width = 0;       ///< Of the letters.
        float indent = 0;      ///< Before the letters: a bulleted paragraph's later lines hang under its text.
        bool cutsWord = false; ///< It ends inside a word that is longer than a line.
    };

    Paragraph() = default;
    /// With `readTags`, `<color=#RRGGBB[AA]>` and `</color>` colour the letters between them.
    Paragraph(std::string_view source, bool readTags);

    const std::vector<Letter>& letters() const { return m_Letters; }
    /// At least one line, also for an empty text. A paragraph that opens with a bullet and a blank wraps under
    /// the text that follows them.
    std::vector<Line> Wrap(float maxWidth) const;

private:
    bool MayBreakBefore(int letter) const;
    /// The width of the bullet and blank that open the paragraph beginning at `first`, or 0.
    float HangingIndent(int first) const;
    Line MakeLine(int first, int end, float indent) const;

    std::vector<Letter> m_Letters;
};

float WidestOf(std::span<const Paragraph::Line> lines);
