// A labelled contact sheet of one SVG sheet's sprites, for the painter to look at.
#pragma once

#include "bake_cache.h"

namespace Pack {

struct PreviewOptions {
    /// Only the sprites whose name contains one of these; all when there is none.
    std::vector<std::string> only;
    /// Picture pixels for each design pixel.
    float zoom = 2;
    std::string background = "#cfd6bd";
};

void WritePreview(const Path& sheet, const Path& output, const PreviewOptions& options, const BakeCache& cache);

} // namespace Pack
