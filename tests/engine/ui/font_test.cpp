/*
 * Measures the process's memory around the first uses of the font and of the glyph atlas, to show
 * that neither keeps more than it needs. The two readings differ on purpose: one is a peak, the
 * other the present amount. Sanitizer builds skip both tests, as their allocator distorts the
 * figures.
 */
#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/ui/typesetting/font.h"
#include "engine/ui/typesetting/glyph_atlas.h"
#include "support/sanitizer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>

namespace {

// A high-water mark that never falls, so even a short-lived copy of the whole font would show.
// Linux gives it in kilobytes.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("RssAnon:")) return std::stol(line.substr(8));
    return 0;
}

TEST(FontTest, IsReadWhereItLiesAndNeverHeldWhole) {
    if (kSanitized) GTEST_SKIP() << "the allocator is a sanitizer's";
    const long before = PeakKilobytes();
    Font& font = Font::S();
    for (const char32_t character : {U'A', U'g', U'门', U'龍'}) {
        EXPECT_GT(font.Advance(character), 0.2f) << static_cast<int>(character);
        const Coverage ink = font.Rasterise(character, 48);
        ASSERT_GT(ink.width, 10);
        ASSERT_GT(ink.height, 10);
        // More solid pixels than one full row has, so an empty or merely faint glyph fails.
        EXPECT_GT(std::ranges::count(ink.alpha, 255), ink.width) << static_cast<int>(character);
    }
    const long fontKilobytes = static_cast<long>(Assets::FontFile().size >> 10);
    ASSERT_GT(fontKilobytes, 4 << 10);
    EXPECT_LT(PeakKilobytes() - before, fontKilobytes / 4);
}

TEST(GlyphAtlasTest, HoldsItsPageInMemoryAsAlphaAlone) {
    if (kSanitized) GTEST_SKIP() << "the allocator is a sanitizer's";
    Font::S().Rasterise(U'A', 48); // What the font takes is not the page's.
    const long before = ResidentKilobytes();
    GlyphAtlas& atlas = GlyphAtlas::S();
    EXPECT_GT(atlas.Get(U'A', 48, 1.5f).bounds.width, 20);
    // Four bytes a pixel would be the whole; alpha alone is a quarter of that, hence the limit of
    // a third below.
    const long wholeKilobytes = static_cast<long>(atlas.texture()->width()) * atlas.texture()->height() * 4 >> 10;
    EXPECT_LT(ResidentKilobytes() - before, wholeKilobytes / 3) << "the page is " << wholeKilobytes << " kB whole";
}

} // namespace
