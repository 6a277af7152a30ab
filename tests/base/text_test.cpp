#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, FillsPlacesInTheirStyles) {
    const std::vector<std::tuple<std::string, Arg, std::string>> cases{
        {"{0:D2}", 7, "07"},
        {"{0:00}", -7, "-07"},
        {"{0:X2}", 10, "0A"},
        {"{0:0}", 2.5f, "3"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0}%", 1.1f * 100, "110%"},
        {"{{{0}}}", true, "{True}"},
        {"{0,3}|{0,-3}|", "级", "  级|级  |"},
        {"{0:F1}", -0.01, "0.0"},
        {"{0}", DateTime(2026, 3, 2), "2026-03-02 00:00:00"},
    };
    for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected) << pattern;
    EXPECT_THROW(Format("{1}", 0), BadArgument);
    EXPECT_THROW(Format("{0", 0), ParseError);
}

TEST(Numbers, ParseOnlyWholeTextsInRange) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    for (const char* text : {"", "12abc", "1.0", "2147483648", "+-1"}) EXPECT_FALSE(TryParseInt(text)) << text;
    EXPECT_FALSE(TryParseFloat("nan"));
    EXPECT_EQ(TruncateToInt(6e10), 2147483647);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Text, IsCountedInCharacters) {
    EXPECT_EQ(CharacterCount("雾隐a"), 3);
    EXPECT_EQ(Substring("雾隐门派", 1, 2), "隐门");
    EXPECT_EQ(FromUtf16(ToUtf16("a雾𠀀")), "a雾𠀀");
    EXPECT_EQ(DecodeUtf8("\xE9\x9B"), U"\uFFFD\uFFFD");
    EXPECT_EQ(Split("a;;", ';').size(), 3u);
}

TEST(DateTime, ReadsWhatItWrites) {
    const DateTime moment(2028, 2, 29, 23, 5, 9);
    EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
    EXPECT_EQ(moment.DayOfYear(), 60);
    EXPECT_EQ(moment.DayOfWeek(), 2);
    EXPECT_EQ(DateTime::UnixEpoch().ticks(), 621355968000000000);

    WallClock::UseVirtual(moment);
    EXPECT_EQ(DateTime::Parse("06:00:00"), DateTime(2028, 2, 29, 6));
    for (const char* text : {"", "2026-02-30", "2026-03- 06:00:00", "soon"}) EXPECT_FALSE(DateTime::TryParse(text));
}

} // namespace
