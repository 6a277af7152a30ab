#pragma once

// Whether a text lies on what another panel or the world paints, or under it, by the order in which the screen is
// painted.

#include "base/geometry.h"

#include <string>
#include <vector>

class Text;

namespace TextFit {

/// A text that can be read, as the checks of each text alone found it.
struct ShownText {
    Text* text;
    Rect block; ///< What can be seen of its letters, in screen pixels, y up.
    std::string name;
};

/// A line for each text that shares ink with a text or a picture of another panel, or with the world's own figures.
std::vector<std::string> CoverFaults(const std::vector<ShownText>& texts, float slack);

} // namespace TextFit
