#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Alpha is straight, not multiplied into the colour.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Whole pixels of a bitmap, counted from its top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in main memory, and their PNG and JPEG forms.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes; throws when they are neither. A PNG may be read on any thread.
    static Bitmap Decode(std::string_view bytes);
    static bool IsPng(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    /// Throws outside the bitmap.
    Pixel& At(int x, int y);
    const Pixel& At(int x, int y) const;
    Bitmap Crop(const PixelRect& part) const;
    /// Copies `source` with its top left corner at (x, y); throws when it does not fit.
    void Paste(const Bitmap& source, int x, int y);

    int width = 0, height = 0;
    std::vector<Pixel> pixels; ///< Row by row from the top.
};

/// The alpha alone of a picture that is white throughout, such as the glyphs: a quarter of its bitmap's memory.
struct AlphaBitmap {
    AlphaBitmap() = default;
    AlphaBitmap(int width, int height);

    /// Copies `source` with its top left corner at (x, y); throws when it does not fit.
    void Paste(const AlphaBitmap& source, int x, int y);
    /// The bitmap that it stands for, white throughout.
    Bitmap Whitened() const;

    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha; ///< Row by row from the top.
};
