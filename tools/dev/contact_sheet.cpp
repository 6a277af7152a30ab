/*
 * Shrinks pictures to half size and pastes them in rows of up to six on a paper-coloured sheet.
 */
#include "dev/contact_sheet.h"

#include <algorithm>

namespace {

Bitmap Halved(const Bitmap& picture) {
    Bitmap half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // The pixel below is one picture width further on, so rows must lie without padding.
            // An odd last row or column is dropped.
            const Pixel *upper = &picture.At(2 * x, 2 * y), *lower = upper + picture.width;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t((upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel) /
                                    4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), 255};
        }
    }
    return half;
}

} // namespace

Bitmap ContactSheet(const std::vector<Bitmap>& pictures) {
    constexpr int kMostColumns = 6, kGap = 8;
    constexpr Pixel kPaper{244, 234, 210, 255};
    const int count = std::ssize(pictures), columns = std::min(count, kMostColumns);
    // An empty list throws here, before the division by `columns`.
    const int stepX = pictures.at(0).width / 2 + kGap, stepY = pictures.at(0).height / 2 + kGap;

    // Rows are rounded up: 8 pictures give 6 columns and (8 + 5) / 6 = 2 rows.
    Bitmap sheet(columns * stepX + kGap, (count + columns - 1) / columns * stepY + kGap, kPaper);
    for (int i = 0; i < count; ++i)
        sheet.Paste(Halved(pictures[i]), kGap + i % columns * stepX, kGap + i / columns * stepY);
    return sheet;
}
