// The tables of the package: those of content/tables, checked, and the language tables made from content/words.
#pragma once

#include "source_file.h"

#include <map>

namespace Pack {

/// Each table's text by its file name.
std::map<std::string, std::string> GatherTables(const Path& tableFolder, const Path& wordFolder);

} // namespace Pack
