#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/ui/typesetting/font.h"
#include "support/sanitizer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>

namespace {

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
        EXPECT_GT(std::ranges::count(ink.alpha, 255), ink.width) << static_cast<int>(character);
    }
    const long fontKilobytes = static_cast<long>(Assets::FontFile().size >> 10);
    ASSERT_GT(fontKilobytes, 4 << 10);
    EXPECT_LT(PeakKilobytes() - before, fontKilobytes / 4);
}

} // namespace
