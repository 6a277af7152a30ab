#pragma once

#include "base/enum_names.h"

#include <cstdint>
#include <string_view>

// The layers that have names. A node may be on any from 0 to 31; cameras and point queries choose by mask.
NAMED_ENUM(Layer, Default = 0, UI = 5, Facility = 8, Model = 9, HiddenUI = 10, Bubble = 11)

using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The mask of some layers, each a `Layer` or a number.
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << (static_cast<int>(layers) & 31)));
}
