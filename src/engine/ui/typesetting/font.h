#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// How much of each pixel a glyph covers.
struct Coverage {
    int width = 0, height = 0;
    int left = 0, top = 0;           ///< The top left corner, right of the pen and above the baseline.
    std::vector<std::uint8_t> alpha; ///< Row by row from the top.
};

/// The game's one typeface. Its measures are fractions of the font size and do not depend on the screen, so a
/// text breaks into the same lines in every window.
class Font {
public:
    /// From the middle of a line down to its baseline.
    static constexpr float kBaseline = 0.36f;

    /// Opened on first use. Throws when the font cannot be read.
    static Font& S();

    float Advance(char32_t character);
    Coverage Rasterise(char32_t character, int pixelSize);

private:
    struct Faces;

    Font();

    std::shared_ptr<Faces> m_Faces;
    std::unordered_map<char32_t, float> m_Advances;
};
