#pragma once

// Whether the words on the screen can be read: each text of the screen's canvases is checked as it is set now.

#include <string>
#include <vector>

namespace TextFit {

/// The least size of a letter, in design pixels.
inline constexpr float kSmallestLetter = 20;

/// A line for each text that is set smaller than that, runs out of its rectangle or off the screen, is cut by a
/// mask that is not a list's, overlaps another text of the same screen, or lies on or under what another panel or
/// the world paints (text_cover.h).
std::vector<std::string> Faults();

} // namespace TextFit
