#pragma once

#include "base/fields.h"
#include "base/geometry.h"

#include <vector>

namespace Brask {

/// A data asset that lists colours.
struct ColorConfig {
    std::vector<Color> colors;
    FIELDS(colors)
};

} // namespace Brask
