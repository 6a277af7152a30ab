/*
 * Checks easing curves alone, then tweens that move one node's local x while scene time is run
 * forward. Slide builds a linear one-second move, so the expected x follows from the elapsed time
 * by simple arithmetic. Callbacks write to locals of the test, which shows how often and in what
 * order they ran.
 */
#include "engine/animation/tween.h"

#include "support/scene_test.h"

namespace {

class TweenTest : public SceneTest {
protected:
    float x() const { return m_Node->localPosition().x; }
    Tween Slide(float to) const { return Tween::LocalMoveX(*m_Node, to, 1).SetEase(Ease::Linear); }

    Ref<Node> m_Node = Node::Create("moved");
};

TEST(Ease, EveryCurveRunsSmoothlyFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        const EaseCurve curve{ease};
        // Sampling just inside the ends shows a jump that exact 0 and 1 could hide.
        EXPECT_NEAR(curve.At(1e-5f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(curve.At(1 - 1e-5f), 1, 0.01f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(EaseCurve{Ease::OutCubic}.At(0.5f), 0.875f);
}

TEST_F(TweenTest, WaitsOutItsDelayThenGoesToAndFro) {
    int completions = 0;
    const Tween tween = Slide(10).SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // Moved after the tween was built, so its start must be read later, as 2. At 1.5 s it is
    // halfway to 10, at 6; at 2.25 s it is a quarter of the way back, at 8.
    m_Node->SetLocalPosition({2, 0});
    RunSeconds(1.5);
    EXPECT_NEAR(x(), 6, 0.2);
    RunSeconds(0.75);
    EXPECT_NEAR(x(), 8, 0.2);
    RunSeconds(2);
    EXPECT_EQ(x(), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequenceRunsItsCallbacksOnceARoundHoweverLongTheFrame) {
    std::string trace;
    Tween::Sequence()
        .Append(Slide(10))
        .AppendCallback([&] { trace += std::to_string(static_cast<int>(x())) + " "; })
        .Append(Slide(4))
        .SetLoops(2)
        .SetUnscaled()
        .OnComplete([&] { trace += "end"; });
    Time::SetTimeScale(0);
    // One frame covers a whole two-second round and half of the next slide, which starts again
    // from 0 and not from 4, hence 5.
    Scene::Step(2.5);
    EXPECT_NEAR(x(), 5, 0.01);
    Scene::Step(9);
    EXPECT_EQ(x(), 4);
    EXPECT_EQ(trace, "10 10 end");
}

TEST_F(TweenTest, DiesQuietlyWithItsTargetOrWhenKilled) {
    bool completed = false;
    const Tween killed = Slide(10).OnComplete([&] { completed = true; });
    killed.OnUpdate([killed] { killed.Kill(); });
    // The node dies during the interval, before the sequence's slide has begun.
    const Tween sequence = Tween::Sequence().AppendInterval(1).Append(Slide(1)).OnComplete([&] { completed = true; });
    RunFrames(2);
    m_Node->DestroyImmediate();
    RunSeconds(3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace
