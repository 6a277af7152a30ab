/*
 * Round-trips patterned pages through PageBands::Encode, Decode and ReadParts, and expects an
 * exception when the file and the request do not fit each other. Page sizes are worked out from
 * kColumns and kRows, so the pages still cross band and tile edges if those constants change.
 * Results are compared with the source bitmap or with a Crop of it.
 */
#include "engine/render/page_bands.h"

#include <gtest/gtest.h>

namespace {

// Green repeats after 256 rows, where alpha tells them apart: row 0 has 255 and row 256 has 127.
// The casts wrap, so column 37 gives 259 in red and is stored as 3.
Bitmap Pattern(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - y / 2)};
    return picture;
}

TEST(PageBandsTest, APageReadsBackWholeOrTileByTile) {
    // Two whole bands and a short one, of a whole tile and a narrower one.
    const Bitmap page = Pattern(PageBands::kColumns + 40, 2 * PageBands::kRows + 30);
    const std::string file = PageBands::Encode(page);
    EXPECT_EQ(PageBands::Decode(file, page.width).pixels, page.pixels);
    EXPECT_EQ(PageBands::Decode(page.EncodePng(), page.width).pixels, page.pixels) << "a single file is one tile";

    const int kAcross = PageBands::kColumns - 8;
    // The first rectangle takes 8 columns from each of two tiles and 4 rows from each of two
    // bands.
    const PixelRect across{kAcross, 2 * PageBands::kRows - 4, 16, 8}, inLast{0, page.height - 3, page.width, 3};
    for (const std::string& pageFile : {file, page.EncodePng()}) {
        const std::vector<Bitmap> parts = PageBands::ReadParts(pageFile, page.width, {across, inLast});
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].pixels, page.Crop(across).pixels) << "across the ends of two bands and two tiles";
        EXPECT_EQ(parts[1].pixels, page.Crop(inLast).pixels) << "along the last, shorter band";
    }

    EXPECT_THROW(PageBands::Decode(file.substr(0, file.size() - 5), page.width), std::exception);
    // The caller's width sets how many tiles a band should have: kColumns + 40 needs two, 2 *
    // kColumns + 40 needs three.
    EXPECT_THROW(PageBands::Decode(file, page.width + PageBands::kColumns), std::exception) << "a tile too few";
    EXPECT_THROW(PageBands::ReadParts(file, page.width, {{page.width - 4, 0, 8, 8}}), std::exception)
        << "a part beyond the page";
}

TEST(PageBandsTest, ADamagedPageIsAFailureToReadIt) {
    const Bitmap page = Pattern(40, 2 * PageBands::kRows + 30);
    const std::string file = PageBands::Encode(page);
    const auto withHeight = [&](std::uint32_t height) { // Of the first band, as its header gives it.
        std::string damaged = file;
        // A PNG keeps its height in bytes 20 to 23, highest byte first, so 64 is written as 0, 0,
        // 0, 64. The header's checksum is left as it was.
        for (int i = 0; i < 4; ++i) damaged[20 + i] = static_cast<char>(height >> (24 - 8 * i));
        return damaged;
    };
    // The part lies wholly in the second band, so a wrong height in the first must be noticed even
    // though none of its pixels are wanted.
    const std::vector<PixelRect> parts{{0, PageBands::kRows + 2, 8, 8}};
    for (const std::uint32_t height : {0u, 64u, 0xffffffffu}) {
        EXPECT_THROW(PageBands::ReadParts(withHeight(height), page.width, parts), std::exception) << height;
        EXPECT_THROW(PageBands::Decode(withHeight(height), page.width), std::exception) << height;
    }
}

} // namespace
