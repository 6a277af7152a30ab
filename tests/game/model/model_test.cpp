/*
 * Checks small helpers of the model one by one: parsing rewards, weighted and positional draws,
 * short number texts and colour gradients. Random results are drawn many times and compared as a
 * set of outcomes.
 */
#include "base/big_integer.h"
#include "game/model/color_module.h"
#include "game/model/enum_util.h"
#include "game/model/random_way_points.h"
#include "game/model/random_weight_helper.h"
#include "game/model/reward_entry.h"
#include "game/model/string_helper.h"
#include "game/model/task_reward.h"
#include "support/framework_test.h"

#include <set>

using namespace Moxhaven::Game;

namespace {

class ModelTest : public FrameworkTest {};

template <class Draw>
auto AllOutcomes(Draw draw) {
    // With 300 draws, even an outcome that comes up one time in four is practically certain to
    // appear, so the set can be compared exactly: nothing missing, nothing extra.
    std::set<decltype(draw())> outcomes;
    for (int i = 0; i < 300; ++i) outcomes.insert(draw());
    return outcomes;
}

TEST_F(ModelTest, RewardRangesIncludeTheirEndButTaskRangesDoNot) {
    EXPECT_EQ(AllOutcomes([] { return RewardEntry::Parse("Item|1001|2_4")->count; }), (std::set{2, 3, 4}));
    EXPECT_EQ(AllOutcomes([] { return TaskReward("Item|1001|2_4").GetRewardValue(); }), (std::set{2, 3}));
    // A type may be given by number as well as by name. In a list parted by semicolons, as below,
    // only the first entry is read.
    EXPECT_EQ(RewardEntry::Parse("6|250"), (RewardEntry{RewardItemType::Coin, 0, 250}));
    EXPECT_EQ(RewardEntry::Parse("Kongfu|1001|1|30;Coin|100"), (RewardEntry{RewardItemType::Kongfu, 1001, 1}));
    // An unknown type, in which case matters, gives no entry; a known type with a bad or missing
    // count throws.
    for (const char* unknown : {"", "item|1001|5", "9|5"}) EXPECT_FALSE(RewardEntry::Parse(unknown));
    for (const char* malformed : {"Coin|100_200", "Item|1001"}) EXPECT_ANY_THROW(RewardEntry::Parse(malformed));
    EXPECT_EQ(TaskReward("gold|1|1", true).rewardType, TaskRewardType::None);
    EXPECT_TRUE(WasLogged("Convert string to enum error: gold"));
}

TEST_F(ModelTest, DrawsLeaveOutWhatIsExcluded) {
    // Never read: only the addresses serve, as the things to draw.
    int items[3];
    RandomWeightHelper<int> pool;
    pool.AddWeightItem(items, 0);
    // The item is already in with weight 0, and adding it again with 9 does not make it drawable.
    pool.AddWeightItem(items, 9);
    EXPECT_EQ(pool.GetRandomWeightValue(), nullptr);
    pool.AddWeightItem(items + 1, 3);
    pool.AddWeightItem(items + 2, 1);
    EXPECT_EQ(AllOutcomes([&] { return pool.GetRandomWeightValue() - items; }), (std::set<ptrdiff_t>{1, 2}));

    const Ref<RandomWayPoints> points = Node::Create("Points")->AddComponent<RandomWayPoints>();
    // Without way points the given position comes back.
    EXPECT_EQ(points->GetRandomWayPointPos({1, 2}), Vec3(1, 2));
    for (const float x : {0.f, 0.4f, 0.5f, 3.f})
        points->wayPointList.emplace_back(Node::Create("Point"))->SetPosition({x, 0});
    // Points nearer than 0.5 are left out; one at exactly 0.5 stays in.
    EXPECT_EQ(AllOutcomes([&] { return points->GetRandomWayPointPos({}).x; }), (std::set{0.5f, 3.f}));
}

TEST_F(ModelTest, NumbersBecomeShortTexts) {
    using namespace StringHelper;
    // 999.6 rounds up to 1000 and so becomes 1K. From 1e15 on, letter pairs count thousands: "cz"
    // is 77 steps after "aa", and 15 + 3 * 77 = 246. Minutes don't roll over into hours: 6005 =
    // 100 * 60 + 5.
    const std::pair<std::string, const char*> cases[] = {
        {MinifyFormat(999), "999"},
        {MinifyFormat(999.6), "1K"},
        {MinifyFormat(123456), "123K"},
        {MinifyFormat(1.5e6), "1.5M"},
        {MinifyFormat(1e15), "1aa"},
        {MinifyFormat(1e246), "1cz"},
        {FormatWeight(999), "999.0kg"},
        {FormatWeight(1500), "1.5t"},
        {FormatTime(6005), "100:05"},
        {GetRomaNum(8) + GetRomaNum(9), "VIII9"},
        {GetString(1005, 1000, "K"), "1.00K"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(ModelTest, AGradientRunsThroughItsColours) {
    const std::vector<Color> colors{Color::Black(), Color::White(), Color::Clear()};
    // Three colours make two spans, so 0.25 is halfway from black to white. Past 1 the last colour
    // holds.
    EXPECT_EQ(ColorGradientHelper::CalcualteColor(colors, 0.25f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(ColorGradientHelper::CalcualteColor(colors, 0.5f), Color::White());
    EXPECT_EQ(ColorGradientHelper::CalcualteColor(colors, 7), Color::Clear());
    EXPECT_EQ(ColorGradientHelper::CalcualteColor({Color::Black()}, 0.3f), Color::Black());
}

} // namespace
