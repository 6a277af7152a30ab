#pragma once

#include "base/text.h"

/// A table file from its column names and rows. Blanks stand for tabs, and "~" for an empty cell.
inline std::string TableText(const std::string& names, const std::vector<std::string>& rows) {
    std::string text = names + "\n" + names + "\n" + names + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return ReplaceAll(ReplaceAll(text, " ", "\t"), "~", "");
}
