// Bakes the scores (.abc) and the effect recipes (.sox) of content/sound into Ogg Vorbis.
#pragma once

#include "bake_cache.h"
#include "bundles.h"

namespace Pack {

void AddSounds(const Path& soundFolder, const BakeCache& cache, Bundles& bundles);

} // namespace Pack
