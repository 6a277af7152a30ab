/*
 * Runs simulated seconds, touches and frames against the shell's observer managers and loaders,
 * and compares what the callbacks recorded with what they should have heard. Ticked and Touched do
 * the recording: a test registers them, lets time or a gesture reach them through the manager,
 * then reads the result. Some callbacks change the set of observers while the manager is still
 * calling them, so the expected values also fix who is heard in a round that changes under way.
 */
#include "game/model/addressable_loaders.h"
#include "game/shell/gameplay/time_update_mgr.h"
#include "game/shell/input/input_mgr.h"
#include "game/shell/input/press_buttons.h"
#include "support/framework_test.h"

using namespace Moxhaven::Game;

namespace {

struct Ticked : ITimeObserver {
    int GetTickInterval() const override { return interval; }
    int GetTickCount() const override { return static_cast<int>(counts.size()); }
    int GetTotalSeconds() const override { return total; }
    std::string GetID() const override { return {}; }
    void OnTick(int count) override {
        counts.push_back(count);
        onTick();
    }
    void OnFinished() override { ++finishes; }

    int interval = 1, total = 1000, finishes = 0;
    std::vector<int> counts;
    Action onTick;
};

class TickerTest : public FrameworkTest {
protected:
    static std::shared_ptr<Ticked> Add() {
        const auto observer = std::make_shared<Ticked>();
        TimeUpdateMgr::S().AddObserver(observer);
        return observer;
    }
};

TEST_F(TickerTest, TicksAtItsIntervalUntilItRunsOutAndThenCountsAfresh) {
    const auto slow = Add();
    // The total counts ticks here, not seconds: interval 3 and total 2 give ticks at 3 and 6, then
    // the finish, well inside the 12 seconds.
    slow->interval = 3;
    slow->total = 2;
    RunSeconds(12);
    EXPECT_EQ(slow->counts, (std::vector{3, 6}));
    EXPECT_EQ(slow->finishes, 1);

    const auto next = Add();
    RunSeconds(1.5);
    EXPECT_EQ(next->counts, std::vector{1});
}

TEST_F(TickerTest, ObserversMayDoAnythingInATick) {
    // The order of registration matters: first ticks ahead of the other two, so removed is gone
    // before its turn and its queued finish is dropped with it. failing throws each second, yet
    // added, registered after it, still hears 2 and 3. It hears no 1 because it joined during that
    // round.
    const auto first = Add(), removed = Add(), failing = Add();
    std::shared_ptr<Ticked> added;
    failing->onTick = [] { throw std::runtime_error("oops"); };
    first->onTick = [&] {
        TimeUpdateMgr::S().AddFinishedObservers(first.get());
        TimeUpdateMgr::S().AddFinishedObservers(removed.get());
        TimeUpdateMgr::S().RemoveObserver(removed.get());
        added = Add();
    };
    RunSeconds(3.5);
    EXPECT_EQ(first->counts, std::vector{1});
    EXPECT_EQ(first->finishes, 1);
    EXPECT_TRUE(removed->counts.empty());
    EXPECT_EQ(removed->finishes, 0);
    EXPECT_EQ(added->counts, (std::vector{2, 3}));
}

TEST_F(TickerTest, StartsAgainAfterItWasCancelled) {
    const auto observer = Add();
    TimeUpdateMgr::S().CanclePost2Really();
    RunSeconds(2);
    TimeUpdateMgr::S().Start();
    RunSeconds(1.5);
    EXPECT_EQ(observer->counts, std::vector{1});
}

struct Touched : Object, IInputObserver {
    Touched(int layer, Delegate<bool()> onTouch) : layer(layer), onTouch(std::move(onTouch)) {
        InputMgr::S().AddTouchObserver(this);
    }
    bool On_TouchStart(const Gesture&) override { return onTouch(); }
    bool BlockInput() const override { return blocks; }
    int GetSortingLayer() const override { return layer; }

    int layer;
    Delegate<bool()> onTouch;
    bool blocks = true;
};

using WorldTouchTest = FrameworkTest;

TEST_F(WorldTouchTest, GoesDownTheLayersUntilOneBlocksWhoeverComesOrGoes) {
    InputMgr::S().Init();
    std::string heard;
    const auto hear = [&](char name) { return [&heard, name] { return heard += name, true; }; };
    Touched low(1, hear('l')), claims(100, hear('c'));
    auto doomed = std::make_unique<Touched>(150, hear('d'));
    std::unique_ptr<Touched> newcomer;
    // The first touch goes to t, past the destroyed 150 and the 120 that joined midway, then to c,
    // which blocks low. The second goes to t, then to n at 120, which blocks c: together tctn.
    Touched top(200, [&] {
        doomed.reset();
        if (!newcomer) newcomer = std::make_unique<Touched>(120, hear('n'));
        return hear('t')();
    });
    top.blocks = false;
    // A second registration must not make top hear a touch twice; the result has one t for each
    // touch.
    InputMgr::S().AddTouchObserver(&top);

    Gestures::S().onTouchStart({});
    Gestures::S().onTouchStart({});
    EXPECT_EQ(heard, "tctn");
}

TEST_F(WorldTouchTest, AHeldButtonRepeatsFasterAndANewPressBeginsAnew) {
    const Ref<Node> node = Node::Create("Button");
    node->AddComponent<Button>();
    const auto stay = node->AddComponent<ButtonClickStay>();
    int fired = 0;
    stay->clickAction = [&] { ++fired; };
    stay->OnPointerDown({});
    RunSeconds(0.3);
    stay->OnPointerUp({});
    stay->OnPointerDown({});
    RunSeconds(1.54);
    EXPECT_EQ(fired, 1 + 5);
}

using AddressableTest = FrameworkTest;

TEST_F(AddressableTest, ALoadThatIsReleasedOrOutlivesItsLoaderNeverAnswers) {
    int answers = 0;
    const auto count = [&] { ++answers; };
    AddressableAssetLoader<Sprite> kept, released, unnamed;
    // The sprite is worth 100 and each unwanted answer 1, so exactly 100 means that kept alone
    // answered, and once.
    kept.LoadAssetAsync("Coin", [&](const SpritePtr& sprite) { answers += sprite ? 100 : 0; });
    released.LoadAssetAsync("Coin", count);
    released.Release();
    unnamed.LoadAssetAsync("", count);
    // The temporary loader dies at the end of this statement, before a frame has run.
    AddressableAssetLoader<Sprite>().LoadAssetAsync("Coin", count);
    AddressableGameObjectLoader spawner;
    spawner.InstantiateAsync("FootDust", count);
    spawner.Release();
    RunFrames(2);
    EXPECT_EQ(answers, 100);
    EXPECT_FALSE(Scene::Find("FootDust"));
}

} // namespace
