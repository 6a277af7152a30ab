#pragma once

#include "engine/render/bitmap.h"

/// An atlas page kept as PNG files of a few rows each, one after another, so that a few sprites can be read from it
/// without decoding the whole. A single PNG file is a page of one band.
namespace PageBands {

/// The rows of a band: a multiple of the smallest level's block, so that a sprite's cell lies in whole bands.
inline constexpr int kRows = 128;

std::string Encode(const Bitmap& page);
/// The whole page; its bands decode side by side.
Bitmap Decode(std::string_view file);
/// The pixels of each of `parts`, of which only the bands that they cross are decoded.
std::vector<Bitmap> ReadParts(std::string_view file, const std::vector<PixelRect>& parts);

} // namespace PageBands
