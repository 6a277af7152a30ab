#include "engine/render/page_bands.h"

#include <gtest/gtest.h>

namespace {

Bitmap Pattern(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - y / 2)};
    return picture;
}

TEST(PageBandsTest, APageReadsBackWholeOrBandByBand) {
    const Bitmap page = Pattern(40, 2 * PageBands::kRows + 30); // Two whole bands and a short one.
    const std::string file = PageBands::Encode(page);
    EXPECT_EQ(PageBands::Decode(file).pixels, page.pixels);
    EXPECT_EQ(PageBands::Decode(page.EncodePng()).pixels, page.pixels) << "a single file is a page of one band";

    // A part across the second band's end reads the second and third bands alone.
    const Bitmap parts = PageBands::DecodeParts(file, {{8, 2 * PageBands::kRows - 4, 16, 8}});
    ASSERT_EQ(parts.height, page.height);
    for (const int y : {0, PageBands::kRows - 1}) EXPECT_EQ(parts.At(20, y), Pixel{}) << "row " << y;
    for (const int y : {PageBands::kRows, page.height - 1}) EXPECT_EQ(parts.At(20, y), page.At(20, y)) << "row " << y;

    EXPECT_THROW(PageBands::Decode(file.substr(0, file.size() - 5)), std::exception);
}

} // namespace
