#pragma once

#include "engine/render/bitmap.h"

/// An atlas page kept as PNG files of a few rows each, one after another, each band cut into tiles of a few columns
/// from left to right, so that a few sprites can be read from it without decoding the whole. A single PNG file is a
/// page of one tile.
namespace PageBands {

/// The rows of a band: a multiple of the smallest level's block, so that a sprite's cell lies in whole bands.
inline constexpr int kRows = 128;
/// The columns of a tile, so that a small sprite's cell is read from the few tiles it crosses and not its bands' whole
/// width; a multiple of the block too.
inline constexpr int kColumns = 512;

std::string Encode(const Bitmap& page);
/// The whole page, `width` wide; its tiles decode side by side.
Bitmap Decode(std::string_view file, int width);
/// The pixels of each of `parts`, of which only the tiles that they cross are decoded.
std::vector<Bitmap> ReadParts(std::string_view file, int width, const std::vector<PixelRect>& parts);

} // namespace PageBands
