/*
 * Checks the helpers that turn counts, times and typed text into what the shell shows, and those
 * that look up components within an area. The number tests run in a whole game, because the unit
 * depends on the language and a restart follows the switch. The others need only the framework and
 * call static helpers with fixed input. Tests whose helpers keep state clear the preferences first
 * and then rely on the order of their calls.
 */
#include "engine/host/preferences.h"
#include "engine/input/collider.h"
#include "framework/data/language/i18_mgr.h"
#include "game/shell/extensions/engine_extensions.h"
#include "game/shell/extensions/game_extensions.h"
#include "game/shell/text/common_ui_method.h"
#include "game/shell/text/digit_mgr.h"
#include "game/shell/text/filter_sensitive_words.h"
#include "game/shell/text/measure_unit_helper.h"
#include "support/framework_test.h"
#include "support/game_test.h"

using namespace Moxhaven::Game;

namespace {

using NumberTextTest = GameTest;

TEST_F(NumberTextTest, LargeNumbersAreCutInTheUnitOfTheLanguage) {
    // Digits beyond the first decimal are dropped, not rounded: 19999 is 1.9万, not 2.0万, and
    // 19.9K. Shortening starts at 10000 on either side of zero. Chinese stays with 万 however large
    // the number, while English moves on to B.
    const std::tuple<int64_t, const char*, const char*> cases[] = {{9999, "9999", "9999"},
                                                                   {-9999, "-9999", "-9999"},
                                                                   {10000, "1.0万", "10.0K"},
                                                                   {19999, "1.9万", "19.9K"},
                                                                   {-12345, "-1.2万", "-12.3K"},
                                                                   {999'999, "99.9万", "999.9K"},
                                                                   {3'000'000'000, "300000.0万", "3.0B"}};
    for (const auto& [number, chinese, english] : cases) EXPECT_EQ(CommonUIMethod::GetTenThousand(number), chinese);
    // 11 is beyond the numerals, so only the suffix 段 is left of it.
    EXPECT_EQ(CommonUIMethod::GetGrade(3) + CommonUIMethod::GetPart(2) + CommonUIMethod::GetPart(11), "3级二段段");
    EXPECT_EQ(CommonUIMethod::GetChallengeSubTitle("101") + CommonUIMethod::GetChallengeSubTitle("112"), "112");

    // Nothing switches back, so the Chinese expectations must come before this.
    I18Mgr::S().SwitchLanguage(SystemLanguage::English);
    Restart();
    for (const auto& [number, chinese, english] : cases) EXPECT_EQ(CommonUIMethod::GetTenThousand(number), english);
    EXPECT_EQ(CommonUIMethod::GetGrade(3), "Lv 3");
}

using ShellHelperTest = FrameworkTest;

TEST_F(ShellHelperTest, ShortCounts) {
    // Five digits stay whole. K still serves for 12,345,678, which gives 12345K, and M has taken
    // over by 123,456,789. The remainder is cut off.
    const std::pair<int64_t, const char*> digits[] = {
        {99999, "99999"}, {123456, "123K"}, {12'345'678, "12345K"}, {123'456'789, "123M"}, {-123456, "-123K"}};
    for (const auto& [number, text] : digits) EXPECT_EQ(DigitMgr::GetShowDigitSumSign(number), text);
    EXPECT_EQ(DigitMgr::GetShowFormatDigitSumSign(12'345'678), "12,345K");
    // 101 hours are 363,600 seconds, and the 125 left are 2:05. Hours run on past a day.
    EXPECT_EQ(DigitMgr::GetGameTimeByS(363'725), "101:02:05");

    // This helper has its own limits: 1000 itself stays whole, and a million is still counted in
    // K.
    const std::pair<int64_t, const char*> big[] = {
        {1000, "1000"}, {1599, "1.5K"}, {1'000'000, "1000.0K"}, {2'500'000'000, "2.5B"}};
    for (const auto& [number, text] : big) EXPECT_EQ(BigIntToShortHelper::BigToShortString(number), text);
}

TEST_F(ShellHelperTest, TheUnitCounterBorrowsAndRefusesToGoBelowNothing) {
    Preferences::DeleteAll();
    // The sum would fall below zero, so the call must refuse and leave the total untouched.
    EXPECT_FALSE(MeasureUnitHelper::AddCount(0, 0, -50, -500));
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "0");
    // The highest unit comes first and each holds 1000 of the next. Taking 1 from 1,0,0,0 borrows
    // through all of them and leaves 0,999,999,999, of which the text shows the upper two groups.
    EXPECT_TRUE(MeasureUnitHelper::AddCount(1, 0, 0, 0) && MeasureUnitHelper::AddCount(0, 0, 0, -1));
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "999.999M");
    // An amount equal to the total is covered; one more is not.
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(0, 999, 999, 999));
    EXPECT_FALSE(MeasureUnitHelper::CompareToTotal(1, 0, 0, 0));
}

TEST_F(ShellHelperTest, TheFirstListedEntryIsMaskedCharacterByCharacter) {
    // Entries are split at line breaks, blank lines are skipped and spaces trimmed. Since "ab" is
    // listed before "abc", it wins in "-abc-" and the c stays.
    FilterSensitiveWords::AddEntries("ab\r\nabc\n\n 坏蛋 \nxyz");
    const std::array<const char*, 3> cases[] = {
        {"-abc-", "-**c-", "ab"}, {"ab大坏蛋", "**大**", "坏蛋"}, {"ABC xy", "ABC xy", ""}, {"", "", ""}};
    for (const auto& [typed, masked, last] : cases) {
        // No row expects this preset, so the filter must overwrite it even when nothing matches.
        std::string text = typed, found = "stale";
        EXPECT_EQ(FilterSensitiveWords::IsContainSensitiveWords(text, found), *last != 0);
        EXPECT_EQ(text, masked);
        EXPECT_EQ(found, last);
    }
}

TEST_F(ShellHelperTest, TheGamesStampsAreLocalAndTheEnginesAreUtc) {
    Preferences::DeleteAll();
    // The time given is local: 86,410 seconds into the epoch. Eight hours less, 28,800 seconds,
    // make the UTC stamp 57610.
    WallClock::UseVirtual({1970, 1, 2, 0, 0, 10}, TimeSpan::FromHours(8));
    EXPECT_EQ(GameExtensions::GetTimeStamp(), "86410");
    EXPECT_EQ(GameExtensions::CurrentTimeMillis(), 86'410'000);
    EXPECT_EQ(GameExtensions::GetSecFromTimestamps("86400000"), 10);
    EXPECT_EQ(EngineExtensions::GetTimeSecondsStamp(), "57610");
    EXPECT_THROW(GameExtensions::GetTimeFromTimestamp("9000000000000"), ParseError);

    // The first call finds no day stored and records today, which is why the second says no.
    EXPECT_TRUE(GameExtensions::CheckIsNewDay());
    EXPECT_FALSE(GameExtensions::CheckIsNewDay());
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(GameExtensions::CheckIsNewDay());
}

TEST_F(ShellHelperTest, AreasHoldWhatLiesInThemOrOnTheirBorder) {
    for (const auto& [name, position] :
         {std::pair<const char*, Vec3>{"a", {1, 0, 1}}, {"b", {0, 0, 4}}, {"c", {2, 0, 3}}, {"d", {0, 0, -1}}}) {
        const Ref<Node> node = Node::Create(name);
        node->SetPosition(position);
        node->AddComponent<Collider>();
    }
    const auto names = [](const std::vector<Ref<Collider>>& found) {
        std::string all;
        for (const Collider* collider : found) all += collider->node().name();
        return all;
    };
    // a lies 1.41 away and d 1, both within the radius of 2.
    EXPECT_EQ(names(EngineExtensions::CheckInSphere<Collider>({}, 2)), "ad");
    // The 2 is the full width: a at x = 1 and b at z = 4 lie right on the border and count, while
    // c at x = 2 is out.
    EXPECT_EQ(names(EngineExtensions::CheckInRect<Collider>({}, {0, 0, 4}, 2)), "ba");
    // 80 degrees open 40 to each side: c stands at about 34 and is in, a at 45 is out.
    EXPECT_EQ(names(EngineExtensions::CheckInTriangle<Collider>({}, {0, 0, 4}, 80)), "bc");
}

} // namespace
