#pragma once

// QR codes as pictures. Positions count from a picture's lower left corner.

#include "engine/render/texture.h"

namespace Brask {

enum class QRCodeNestPosEnum { LeftBottom, RightBottom };

namespace QRCodeHelper {

inline constexpr int MIN_SIZE = 256;

struct Options {
    std::string characterSet = "UTF-8";
    /// The least quiet zone.
    int margin = 1;
};

/// Null, with an error line, for a side below `MIN_SIZE`.
TexturePtr GenQRCodeTexture(const std::string& formatStr, int width, int height, const Options& options = {});

/// An opaque copy of `srcTex` with the code at those distances from a corner, as far as it fits.
TexturePtr GenNestedQRCodeTexture(const Texture& srcTex, const std::string& formatStr, QRCodeNestPosEnum posEnum,
                                  int offsetX, int offsetY, int width, int height, const Options& options = {});

std::optional<std::string> Decode(const Bitmap& picture);

/// Copies what fits of `source`, without its transparency, with its lower left corner at (x, y).
void Stamp(Bitmap& target, const Bitmap& source, int64_t x, int64_t y);

} // namespace QRCodeHelper
} // namespace Brask
