#include "engine/render/page_bands.h"
#include "engine/render/page_detail.h"
#include "engine/render/sparse_page.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

/// A page of 128 by 128 texels laid out as the packer does: four rows of four sprites of 24 in cells of 32.
class SparsePageTest : public testing::Test {
protected:
    SparsePageTest() {
        for (int cell = 0; cell < 16; ++cell) m_Page.Add(Sprite(cell));
    }

    // Each sprite has a margin of 4 texels in its cell. Cell 5 is in column 1 and row 1, so its
    // sprite runs from 36 to 60 both ways, inside a cell from 32 to 64.
    static PixelRect Sprite(int cell) { return {4 + cell % 4 * 32, 4 + cell / 4 * 32, 24, 24}; }

    /// A batch of one triangle of the page with these corners, in texels.
    const DrawList::Batch& Triangle(Vec2 a, Vec2 b, Vec2 c) {
        // The list is emptied on each call, so the front batch is the new one, and a reference
        // from an earlier call must not be used any more. Dividing by 128 turns texels into
        // texture coordinates from 0 to 1.
        m_List.Reset({100, 100});
        const Vertex corners[] = {
            {{0, 0}, a / 128, Color::White()}, {{50, 0}, b / 128, Color::White()}, {{50, 50}, c / 128, Color::White()}};
        const int indices[] = {0, 1, 2};
        m_List.AddTriangles(m_Texture, corners, indices);
        return m_List.batches().front();
    }

    /// Draws a sprite alone in a frame of its own, and gives the stand-in's height.
    int Show(int cell) {
        const PixelRect rect = Sprite(cell);
        const Vec2 low{static_cast<float>(rect.x), static_cast<float>(rect.y)};
        EXPECT_TRUE(m_Page.Want(m_List, Triangle(low, low + Vec2{24, 0}, low + Vec2{24, 24}), m_Now));
        const int height = m_Page.StandIn(m_Source, m_Now, 120)->height();
        // Moves the clock on, so that the next sprite is asked for in a later frame than this one.
        m_Now += 1;
        return height;
    }

    SparsePage m_Page{128, 128};
    TexturePtr m_Texture = std::make_shared<Texture>(Bitmap(128, 128));
    Texture::Source m_Source = [] { return PageBands::Encode(Bitmap(128, 128)); };
    DrawList m_List;
    double m_Now = 0;
};

TEST_F(SparsePageTest, ATriangleThatReachesFromOneSpriteIntoAnotherIsDrawnFromTheWholePage) {
    EXPECT_TRUE(m_Page.Want(m_List, Triangle({8, 8}, {20, 8}, {20, 20}), m_Now)) << "within one sprite";
    // Cells are 32 wide, so texel 8 is in column 0 and texel 40 in column 1, although both corners
    // lie within sprites.
    EXPECT_FALSE(m_Page.Want(m_List, Triangle({8, 8}, {40, 8}, {40, 20}), m_Now))
        << "its corners lie in two cells, which the stand-in does not keep side by side";
    EXPECT_FALSE(m_Page.Want(m_List, Triangle({8, 8}, {8, 40}, {40, 40}), m_Now)) << "nor one above the other";
}

TEST_F(SparsePageTest, AStandInNeverTakesMoreThanThePageWhenItsSpritesComeInOneByOne) {
    std::vector<int> heights(16);
    for (int cell = 0; cell < 16; ++cell) heights[cell] = Show(cell);
    EXPECT_EQ(heights.front(), 40) << "a row of cells with a quarter more room";
    for (const int height : heights) EXPECT_LE(height, 128);
    // All sixteen sprites need four rows of 32, which is 128. A quarter more would make 160, so
    // the page's own height is the limit here.
    EXPECT_EQ(heights.back(), 128);
}

TEST_F(SparsePageTest, CellsThatComeInAreTakenWithThePagesPixelsWhenEveryBatchOfTheFrameHasAsked) {
    Bitmap picture(128, 128);
    // Green holds the page's row, which later shows where the pixels of a patch came from.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255};
    std::thread::id readOn, madeOn;
    // The page is encoded once, here on the test's thread; a call only notes its own thread and
    // returns the bytes. The Show calls below use this source too, so readOn tells of the latest
    // read and not of the first.
    m_Source = [&readOn, png = PageBands::Encode(picture)] {
        readOn = std::this_thread::get_id();
        return png;
    };
    for (int cell = 0; cell < 4; ++cell) Show(cell); // A row, whose room is full.
    const Vec2 low{4, 36};
    ASSERT_TRUE(m_Page.Want(m_List, Triangle(low, low + Vec2{24, 0}, low + Vec2{24, 24}), m_Now));
    // Comes before StandIn, so the read can be under way on another thread by the time the frame
    // asks for its texture. The function makes the levels of a cell, here the cell itself and one
    // of half its size.
    m_Page.ReadAhead(m_Source, m_Now, 120, [&](const Bitmap& cell) {
        madeOn = std::this_thread::get_id();
        std::vector<Bitmap> levels{cell};
        levels.push_back(PageDetail::Smaller(cell));
        return levels;
    });
    const TexturePtr grown = m_Page.StandIn(m_Source, m_Now, 120);
    ASSERT_EQ(m_Page.incoming().size(), 1U) << "the row's cells keep their places, and the new one goes below";
    const PixelRect place = m_Page.incoming().front();
    EXPECT_EQ(m_Page.StandIn(m_Source, m_Now, 120), grown) << "a second batch of the page in the same frame";
    const std::vector<SparsePage::Patch> patches = m_Page.TakePatches();
    ASSERT_EQ(patches.size(), 1U);
    EXPECT_EQ(patches.front().x, place.x);
    EXPECT_EQ(patches.front().y, place.y);
    // Both ids are looked at only after TakePatches has handed over the finished levels. Earlier,
    // the reading thread might still be writing them.
    EXPECT_NE(readOn, std::this_thread::get_id()) << "the page's file is read on the thread that reads the cell";
    EXPECT_NE(madeOn, std::this_thread::get_id()) << "its levels are made as it is read, and the frame only sends them";
    const std::vector<Bitmap>& levels = patches.front().levels;
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[1].width, 16);
    const Bitmap& pixels = levels.front();
    ASSERT_EQ(pixels.width, 32);
    ASSERT_EQ(pixels.height, 32);
    // A patch covers the whole cell, margin included: its row 0 is row 32 of the page, four above
    // the sprite's first row at 36, and its row 31 is row 63.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            ASSERT_EQ(pixels.At(x, y).g, 32 + y) << "the cell of the page's second row, at " << x << "," << y;
    // Patches are handed over once, so a caller has to keep what it takes until it has sent it.
    EXPECT_TRUE(m_Page.TakePatches().empty());
}

TEST_F(SparsePageTest, ACellThatComesInFromAPageThatCannotBeReadGivesNoPatches) {
    for (int cell = 0; cell < 4; ++cell) Show(cell);
    // Set only after the Show calls, which need a readable page. The exception must not come out
    // of ReadAhead, StandIn or TakePatches, as that would fail the test.
    m_Source = []() -> std::string { throw std::runtime_error("the package is gone"); };
    const Vec2 low{4, 36};
    ASSERT_TRUE(m_Page.Want(m_List, Triangle(low, low + Vec2{24, 0}, low + Vec2{24, 24}), m_Now));
    m_Page.ReadAhead(m_Source, m_Now, 120);
    m_Page.StandIn(m_Source, m_Now, 120);
    // The cell still has its place although its pixels never came, so a caller must go by the
    // patches, not by incoming, to know what it can send.
    ASSERT_EQ(m_Page.incoming().size(), 1U);
    EXPECT_TRUE(m_Page.TakePatches().empty()) << "the stand-in is then sent whole, and its page reports what is wrong";
}

} // namespace
