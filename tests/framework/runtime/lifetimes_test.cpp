/*
 * Checks when objects are created, started, switched, reused and destroyed, for singletons,
 * actors, state machines, task loops and pools. The helper types write short marks into one shared
 * string, and the tests compare that string to prove the order of the calls. Several cases let an
 * object remove or replace itself while its owner is still running it. The fixture clears the
 * string before each test, as it outlives them.
 */
#include "framework/runtime/actors/abstract_actor.h"
#include "framework/runtime/core/defines.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "framework/runtime/states/fsm_state_machine.h"
#include "framework/runtime/threading/thread_mgr.h"
#include "support/framework_test.h"

namespace Brask {
namespace {

std::string s_Calls;

struct LifetimesTest : FrameworkTest {
    LifetimesTest() { s_Calls.clear(); }
    static std::string TakeCalls() { return std::exchange(s_Calls, {}); }
};

struct SlowManager : TSingleton<SlowManager> {
    void OnSingletonInit() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Calls S() from inside the initialisation, so the singleton must already hand out this
        // instance to the thread that is building it.
        ++S().initCount;
    }
    int initCount = 0;
};

TEST_F(LifetimesTest, RacingThreadsGetOneInitialisedSingleton) {
    std::vector<std::jthread> threads;
    threads.reserve(4);
    // The sleep above lets the other threads arrive during the initialisation. They must wait and
    // see 1, not 0. The threads join when the vector is destroyed, so their checks finish within
    // the test.
    for (int i = 0; i < 4; ++i) threads.emplace_back([] { EXPECT_EQ(SlowManager::S().initCount, 1); });
}

struct PlacedManager : TMonoSingleton<PlacedManager> {
    static constexpr const char* AbsolutePath = "Tools/Placed";
    void OnSingletonInit() override { s_Calls += S().node().Path() + " "; }
};

TEST_F(LifetimesTest, ASceneSingletonIsAdoptedThenRebuiltButNotWhileQuitting) {
    Node::Create("Mine")->AddComponent<PlacedManager>();
    // The first access adopts the component already sitting on Mine. After that is destroyed, the
    // next access builds a new node at AbsolutePath.
    PlacedManager::S().node().DestroyImmediate();
    PlacedManager::S().node().DestroyImmediate();
    MonoSingleton::SetApplicationQuit(true);

    EXPECT_EQ(PlacedManager::SOrNull(), nullptr);
    EXPECT_EQ(s_Calls, "Mine Tools/Placed ");
}

TEST_F(LifetimesTest, TheRunnerCatchesAndTheLevelFilters) {
    std::exception_ptr caught;
    // The empty callable fails when it is run. This overload hands the exception to the caller and
    // logs nothing, while the one without an exception_ptr reports it, even for a thrown int.
    EXPECT_FALSE(ERunner::Run(caught, Brask::Run<int>(), 1));
    EXPECT_TRUE(caught && m_Lines.empty());

    Log::SetLevel(LogLevel::Warning);
    Log::i("{0}", "quiet");
    // A message without arguments is written as it stands, so its braces are not taken for a
    // placeholder.
    Log::w("{braces}");
    EXPECT_FALSE(ERunner::Run([] { throw 3; }));
    EXPECT_TRUE(WasLogged("{braces}") && !WasLogged("quiet"));
    EXPECT_EQ(m_Exceptions.size(), 1u);
}

// The letter is a template argument so that each probe is a type of its own, which AddCom, GetCom
// and RemoveCom tell apart.
template <char Name, int Order = ComOrderDefine::DEFAULT>
struct Probe : AbstractModule {
    int comOrder() const override { return Order; }
    void OnComAwake() override { s_Calls += Concat(Name, "a "); }
    void OnComStart() override { s_Calls += Concat(Name, "s "); }
    void OnComUpdate(float) override { s_Calls += Concat(Name, "u "); }
    void OnComDestroy() override { s_Calls += Concat(Name, "d "); }
};

struct Quitter : AbstractModule {
    void OnComUpdate(float) override {
        actor()->RemoveCom<Probe<'B'>>();
        actor()->RemoveCom(this);
    }
};

TEST_F(LifetimesTest, AnActorDrivesItsPartsNewestFirstWhileTheyComeAndGo) {
    const auto actor = Node::Create("Actor")->AddComponent<AbstractModuleMgr>();
    actor->AddCom<Probe<'A', ComOrderDefine::LAST>>();
    actor->AddCom<Probe<'B'>>();
    actor->AddCom<Probe<'B'>>();
    RunFrames();
    // The second B is refused. LAST puts A behind B, so B starts first, while updates walk the
    // parts backwards and reach A first.
    EXPECT_EQ(TakeCalls(), "Aa Ba Bs As Au Bu ");
    EXPECT_TRUE(WasLogged("Already Add Component:Actor"));

    actor->AddCom<Quitter>();
    actor->AddCom<Probe<'C'>>();
    RunFrames();
    // The backward walk goes A, C, Quitter. Quitter removes B before its turn, so B is destroyed
    // without another update.
    EXPECT_EQ(TakeCalls(), "Ca Cs Au Cu Bd ");
    // After RemoveCom the part can no longer be found by type but is still known by its name.
    EXPECT_TRUE(actor->GetModule("Quitter") && !actor->GetCom<Quitter>());

    const auto component = actor->AddMonoCom<AbstractMonoModule>();
    actor->DestroyImmediate();
    EXPECT_EQ(TakeCalls(), "Cd Ad ");
    RunFrames();
    EXPECT_FALSE(component);
}

struct NamedState : FSMState<int> {
    explicit NamedState(std::string name) : name(std::move(name)) {}
    void Enter(int) override { s_Calls += "+" + name; }
    void Execute(int, float) override {
        onExecute();
        s_Calls += "=" + name;
    }
    void Exit(int) override { s_Calls += "-" + name; }

    std::string name;
    Action onExecute;
};

TEST_F(LifetimesTest, AStateMaySwitchItsMachineAwayFromItself) {
    FSMStateMachine<int> machine(0);
    machine.stateFactory = std::make_shared<FSMStateFactory<int>>(false);
    machine.stateFactory->RegisterCreator(1, [] { return std::make_shared<NamedState>("idle"); });
    machine.SetGlobalState(std::make_shared<NamedState>("global"));
    auto brief = std::make_shared<NamedState>("brief");
    brief->onExecute = [&] {
        // The first call leaves brief for idle. The second asks for the state already current and
        // is only logged. The third wants a fresh instance, so idle is left and entered again.
        for (const bool fresh : {false, false, true}) machine.SetCurrentStateByID(1, fresh);
    };
    // Moving the pointer leaves the machine as owner. It has to keep brief alive until Execute
    // returns, because =brief is written after the switch.
    machine.SetCurrentState(std::move(brief));

    machine.UpdateState(0);
    machine.SetCurrentStateByID(2);

    EXPECT_EQ(s_Calls, "+global+brief=global-brief+idle-idle+idle=brief");
    EXPECT_TRUE(WasLogged("Change To SameState!") && WasLogged("Not Find State By ID:2"));
}

TEST_F(LifetimesTest, APassRunsNewestFirstAndOutlivesAFailure) {
    TaskLoop loop;
    loop.PostAction([] { s_Calls += "A"; });
    loop.PostAction([] { throw std::runtime_error("boom"); });
    loop.PostAction([&] {
        s_Calls += "C";
        loop.PostAction([] { s_Calls += "D"; });
    });

    // C runs first and posts D, then the second action throws before A is reached. The next pass
    // must run D and then A, so neither the new action nor the waiting one is lost.
    EXPECT_THROW(loop.OnceLoop(), std::runtime_error);
    EXPECT_TRUE(loop.OnceLoop());
    EXPECT_FALSE(loop.OnceLoop());
    EXPECT_EQ(s_Calls, "CDA");
}

struct Counting : CalculateResultTask {
    using CalculateResultTask::CalculateResultTask;
    // Returning false asks the worker for another pass. The third pass sends the result and
    // returns true to finish.
    bool Execute() override {
        if (++passes == 3) SendResult();
        return passes == 3;
    }
    void ProcessResult() override { deliveredOn = std::this_thread::get_id(); }

    int passes = 0;
    std::optional<std::thread::id> deliveredOn;
};

TEST_F(LifetimesTest, TheWorkerPollsATaskAndHandsItsResultBack) {
    // The loop given here is where ProcessResult will run. The test has to keep running frames, or
    // the result would never be delivered.
    const auto task = std::make_shared<Counting>(&ThreadMgr::S().mainThread());
    ThreadMgr::S().workThread().PostTask(task);
    while (!task->deliveredOn) RunFrames();
    EXPECT_EQ(task->deliveredOn, std::this_thread::get_id());
}

struct Token : ICacheAble {
    void OnCacheReset() override { s_Calls += "r"; }
};

TEST_F(LifetimesTest, AnObjectPoolKeepsToBothLimits) {
    auto& pool = ObjectPool<Token>::S();
    pool.Init(1, 5);
    pool.maxCreateCount = 1;
    // One object comes from the stock made by Init and the other is the single creation still
    // allowed, so a third request gets null.
    const auto first = pool.Allocate(), second = pool.Allocate();
    EXPECT_EQ(pool.Allocate(), nullptr);

    EXPECT_TRUE(pool.Recycle(first));
    EXPECT_FALSE(pool.Recycle(first));
    EXPECT_FALSE(pool.Recycle(second));
    EXPECT_EQ(s_Calls, "rrr") << "the full pool still clears what it turns away";
    EXPECT_EQ(pool.Allocate(), first);
}

TEST_F(LifetimesTest, ANodePoolHidesReusesAndDropsCopies) {
    const auto group = SceneNodePoolMgr::S().CreatePoolGroup(&UIPoolStrategy::S());
    group->AddPool("Tip", Node::Create("Blueprint"), 1, 3);
    const Ref<Node> first = group->Allocate("Tip"), second = group->Allocate("Tip");
    EXPECT_EQ(first->layer(), LayerDefine::LAYER_UI);

    // Returning first twice must not store it twice. The pool then has no room for second, which
    // is destroyed.
    for (Node* copy : {first, first, second}) group->Recycle(copy);
    // A frame has to pass before the dropped copy is gone and its Ref tests false.
    RunFrames();

    EXPECT_EQ(first->layer(), LayerDefine::LAYER_HIDE_UI);
    EXPECT_FALSE(second);
    EXPECT_EQ(group->Allocate("Tip"), first);
    EXPECT_NE(group->Allocate("Tip"), first);
    EXPECT_FALSE(group->Allocate("Other"));
}

} // namespace
} // namespace Brask
