// Bakes a content folder into the game's package.
#pragma once

#include "bake_cache.h"

namespace Pack {

/// Throws, leaving any earlier package as it was, when the content has a mistake.
void BuildPackage(const Path& content, const Path& output, const BakeCache& cache);

} // namespace Pack
