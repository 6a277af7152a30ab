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
        float width = 0;
        bool cutsWord = false; ///< It ends inside a word that is longer than a line.
    };

    Paragraph() = default;
    /// With `readTags`, `<color=#RRGGBB[AA]>` and `</color>` colour the letters between them.
    Paragraph(std::string_view source, bool readTags);

    const std::vector<Letter>& letters() const { return m_Letters; }
    /// At least one line, also for an empty text.
    std::vector<Line> Wrap(float maxWidth) const;

private:
    bool MayBreakBefore(int letter) const;
    Line MakeLine(int first, int end) const;

    std::vector<Letter> m_Letters;
};

float WidestOf(std::span<const Paragraph::Line> lines);
