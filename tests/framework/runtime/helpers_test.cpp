/*
 * Checks the stateless helpers for parsing, formatting, paths, random numbers and geometry, mostly
 * by comparing one call with one literal result. The cases lean towards odd input: empty fields,
 * text that is no number, values that overflow and angles on a boundary. The random test is the
 * exception, since its draws share one seed and its lines depend on their order.
 */
#include "framework/runtime/core/class_registry.h"
#include "framework/runtime/core/random_helper.h"
#include "framework/runtime/geometry/int_vector.h"
#include "framework/runtime/geometry/math_helper.h"
#include "framework/runtime/text/big_int_helper.h"
#include "framework/runtime/text/helper_parse.h"
#include "framework/runtime/text/helper_text.h"
#include "framework/runtime/text/path_helper.h"
#include "framework/runtime/text/regex_helper.h"
#include "framework/runtime/text/text_extensions.h"

#include <gmock/gmock.h>

namespace Brask {

// Declared outside the unnamed namespace, which would otherwise become part of the qualified name
// that the stack trace and the class registry are asked for.
struct Sample {
    static std::string Outer() { return Inner(); }
    static std::string Inner() { return Helper::GetStackTraceModelName(); }
};

namespace {

using namespace Helper;
using testing::ElementsAre;

TEST(Helper, WhatDoesNotParseIsZero) {
    // A field has to be a number as a whole: 12abc gives 0 rather than 12, and so does a value too
    // large for an int. Blanks and a plus sign are accepted.
    EXPECT_THAT(String2ListInt("3,,x,12abc,99999999999, +4 ", ",;"), ElementsAre(3, 0, 0, 0, 0, 4));
    // Commas inside a number are skipped, so 1,200.5 is read as 1200.5.
    EXPECT_THAT(String2ListFloat("1,200.5|1e2|.5|,1", "|"), ElementsAre(1200.5f, 100, 0.5f, 0));
    EXPECT_THAT(String2ListBool("2,0,-1,TRUE,yes", ","), ElementsAre(true, false, false, true, false));
    EXPECT_THAT(String2ListInt("", ","), ElementsAre());
    // The array form turns an empty text into one zero, where the list form above returns no
    // elements.
    EXPECT_THAT(String2IntArray("", ","), ElementsAre(0));
    EXPECT_EQ(String2Vector3("1.5"), Vec3(1.5f, 0, 0));
    EXPECT_EQ(String2Color("255,128", ','), CustomExtensions::StringToColor("FF8000"));
    // Seven digits leave a single 1 for the last channel, which is read as alpha 1.
    EXPECT_EQ(String2ColorHex("FF80001"), Color::FromBytes(255, 128, 0, 1));
    EXPECT_EQ(QueryIntArgs({1.0f, "7"}, 1) + QueryIntArgs({1.0f}, 0) + QueryIntArgs({}, 3), 7);
}

TEST(Helper, CutsAndFormatsTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {FormatAmount(9999), "9999"},
        {FormatAmount(25500), "25K"},
        {SafeFormat("{0}-{1}", "a"), "{0}-{1}"},
        {SafeFormat("{0}-{1}", "a;b"), "a-b"},
        {GetFuncName("Open Panel(1)") + Join(GetFuncParams("Open(1, ab "), "|"), "OpenPanel1|ab"},
        {GetClassName("Panel_#2.res"), "Panel.res"},
        {GetFileNameFromPath("a.d\\b/c.txt") + GetFileNameFromPath("a.d/b"), "c"},
        {BackDir("a/b/c", 2), "a"},
        {PathHelper::FullAssetPath2Name("UI/Panels/a.b.c"), "a.b"},
        {PathHelper::FullAssetPath2Name("/Main"), "/Main"},
        {BigIntHelper::Convert2CurrencyFormat("-1234567", 3), "-1,234,567"},
        {BigIntHelper::Convert2CurrencyFormat("-123", 3), "-123"},
        {BigIntHelper::Convert2CurrencyFormat("123", 1), "1,23"},
    };
    // Amounts are cut and not rounded, so 25500 becomes 25K. A pattern with too few arguments
    // comes back untouched.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Only the end is compared, because the frames before it belong to the test runner.
    EXPECT_THAT(Sample::Outer(), testing::EndsWith("->Sample::Outer()->Sample::Inner()"));
}

TEST(Helper, ExpandsTokens) {
    RegexHelper helper;
    helper.RegisterKeyProcess("<gold>", [] { return "120"; });
    // The first registration of a token stays in force, so 120 is expected and not 0.
    helper.RegisterKeyProcess("<gold>", [] { return "0"; });
    EXPECT_EQ(helper.ProcessString("<<gold> and <silver>"), "<120 and <silver>");
    // The text is taken as one token up to its last bracket, and no process is registered for
    // that.
    EXPECT_EQ(helper.ProcessString("<gold>b>"), "<gold>b>");
}

TEST(Helper, CreatesClassesByName) {
    ClassRegistry<Sample>::Add<Sample>();
    EXPECT_TRUE(CustomExtensions::CreateHandler<Sample>("Brask.Sample") &&
                CustomExtensions::CreateHandler<Sample>("Sample"));
    EXPECT_FALSE(CustomExtensions::CreateHandler<Sample>("Other"));
}

TEST(RandomHelper, EveryUnseededDrawTakesOneStep) {
    using namespace RandomHelper;
    SetSeed(0);
    // A draw with its own seed leaves the shared one alone.
    EXPECT_EQ(Range(1.0f, 2.0f, 42), Range(1.0f, 2.0f, 42));
    EXPECT_EQ(Range(0, 100), 58);
    EXPECT_EQ(Range(7, 3), 7);
    // From seed 0 the first step gives 2531011. The two unseeded integer draws make two steps, and
    // the empty range (7, 3) counts as one of them.
    EXPECT_EQ(seed(), CalSeed(2531011));
    for (int i = 0; i < 1000; ++i) ASSERT_THAT(Range(-3, 3), testing::AllOf(testing::Ge(-3), testing::Lt(3)));
}

TEST(MathHelper, AnglesCurvesAndIntegerVectors) {
    using enum eMovingDir;
    for (const auto& [angle, direction] : {std::pair{-45, kRight},
                                           {30, kRight},
                                           {90, kUp_Right},
                                           {150, kUp_Left},
                                           {180, kLeft},
                                           {-90, kDown_Right},
                                           {-135, kDown_Left},
                                           {-170, kLeft}}) {
        EXPECT_EQ(MathHelper::Angle2AnimDir(angle), direction) << angle;
    }
    // Angles are brought into the range from -180 up to but excluding 180: 190 - 360 = -170, and
    // 180 itself becomes -180.
    EXPECT_EQ(EulerFit({190, -190, 180}), Vec3(-170, 170, -180));
    // Two segments give the points at t = 0.5 and t = 1, without the start. At 0.5 that is 0.25 *
    // (0, 0) + 0.5 * (0, 4) + 0.25 * (4, 4) = (1, 3).
    EXPECT_THAT(BezierUtils::Get2OrderPoints({0, 0}, {0, 4}, {4, 4}, 2), ElementsAre(Vec3(1, 3), Vec3(4, 4)));
    // Division cuts towards zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(Vector2Int(-7, 7) / 2, Vector2Int(-3, 3));
    EXPECT_EQ(Vector3Int(INT32_MAX, 0, 1) + Vector3Int(1, 0, 1), Vector3Int(INT32_MIN, 0, 2));
}

} // namespace
} // namespace Brask
