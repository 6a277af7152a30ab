// Turns the sheets of content/art into bundles: one for each atlas, and one that lists the sets.
#pragma once

#include "bake_cache.h"
#include "bundles.h"

namespace Pack {

void AddArt(const Path& artFolder, const BakeCache& cache, Bundles& bundles);

} // namespace Pack
