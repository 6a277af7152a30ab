/*
 * Runs small trees of nodes through whole frames and checks the order of component hooks,
 * self-destruction and exceptions, the arithmetic of reparenting and the life of routines. Probes
 * write their hooks to one static trace, so the order between nodes can be compared as a single
 * string, which TakeTrace returns and empties. A Ref turns false once its object is destroyed,
 * which is how the tests see when that happens.
 */
#include "support/scene_test.h"

namespace {

class Probe : public Component {
public:
    static inline std::string s_Trace;
    Action onFrame;

    // The first step comes before any wait. The pointer is taken by value and so lives in the
    // coroutine's frame, which lets its use count show whether that frame still exists.
    Routine Count(std::shared_ptr<int> steps) {
        for (;;) {
            ++*steps;
            co_await Pause();
        }
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("stumbled");
    }

private:
    Routine Pause() { co_await WaitSeconds(1); }
    void Note(const char* hook) { s_Trace += node().name() + ":" + hook + " "; }
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EachFrame() override { onFrame(); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
};

std::string TakeTrace() {
    return std::exchange(Probe::s_Trace, "");
}

TEST_F(SceneTest, HooksFollowActivityAndDestructionWaitsForTheFrameEnd) {
    // Drops whatever probes of earlier tests have left in the static trace.
    TakeTrace();
    const Ref<Node> a = Node::Create("a"), b = Node::Create("b", a), never = Node::Create("never", a);
    a->SetActive(false);
    // Switched off in its own right, so activating its parent does not reach it. Its probe is
    // never created, and for that reason is not reported as disabled or destroyed either.
    never->SetActive(false);
    for (const Ref<Node>& node : {a, b, never}) node->AddComponent<Probe>();
    EXPECT_EQ(TakeTrace(), "");

    a->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a:created a:enabled b:created b:enabled a:started b:started ");

    a->Destroy();
    EXPECT_TRUE(b);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a:disabled b:disabled a:destroyed b:destroyed ");
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, AComponentMayDestroyItselfOrThrowInsideItsHook) {
    const Ref<Probe> doomed = Node::Create("doomed")->AddComponent<Probe>();
    doomed->onFrame = [self = doomed.get()] {
        // This closure is stored in the very component it destroys and goes on using it, so
        // component and node must outlast the running hook. The logged message shows that the name
        // could still be read.
        self->node().DestroyImmediate();
        self->node().SetActive(false);
        throw std::runtime_error("and then " + self->node().name());
    };
    int frames = 0;
    Node::Create("other")->AddComponent<Probe>()->onFrame = [&] { ++frames; };
    RunFrames(2);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(WasLogged("and then doomed"));
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalValues) {
    const Ref<Node> parent = Node::Create("parent"), child = Node::Create("child");
    parent->SetLocalPosition({10, 0, 1});
    parent->SetLocalScale({-2, 2, 1});
    child->SetLocalPosition({4, 4});

    child->SetParent(parent);
    // World (4, 4, 0) becomes (4 - 10) / -2 = 3, (4 - 0) / 2 = 2 and (0 - 1) / 1 = -1.
    EXPECT_EQ(child->localPosition(), Vec3(3, 2, -1));
    EXPECT_EQ(child->worldScale(), Vec3::One());
    parent->SetLocalPosition({20, 0, 1});
    // The local position now gives 20 + 3 * -2 = 14, 0 + 2 * 2 = 4 and 1 - 1 = 0.
    EXPECT_EQ(child->position(), Vec3(14, 4));
    EXPECT_EQ(Scene::Find("parent/child"), child);
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);

    child->SetParent(nullptr, Keep::Local);
    EXPECT_EQ(child->position(), Vec3(3, 2, -1));
}

TEST_F(SceneTest, RoutinesRunOnScaledTimeAndEndWithTheirNode) {
    const Ref<Probe> probe = Node::Create("probe")->AddComponent<Probe>();
    const auto steps = std::make_shared<int>();
    const RoutineHandle counting = probe->StartRoutine(probe->Count(steps));
    probe->StartRoutine(probe->Fail());
    EXPECT_EQ(*steps, 1);

    RunSeconds(2.1);
    Time::SetTimeScale(0);
    RunSeconds(5);
    // One step at the start and one after each of two seconds make 3; the five seconds at time
    // scale 0 add none.
    EXPECT_EQ(*steps, 3);
    EXPECT_EQ(m_Exceptions.size(), 1u);

    probe->SetActive(false);
    RunFrames();
    EXPECT_FALSE(counting.IsRunning());
    // Only the test's own pointer is left, so the routine's frame has been freed and is not merely
    // left waiting.
    EXPECT_EQ(steps.use_count(), 1);
}

} // namespace
