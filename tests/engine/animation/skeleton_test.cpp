/*
 * Plays clips on a figure in a test scene and checks the events, completions and bone positions
 * that follow. The fixture writes the clip of each event into one list, and completions made by
 * Note add their word to the same list, so its order shows which came first. A large time scale
 * packs several loops into one frame, where order and replaced clips matter most.
 */
#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class SkeletonTest : public SceneTest {
protected:
    SkeletonTest() {
        const Ref<Node> body = Node::Create("Body");
        // The node sleeps while the rig and the figure are named, so both are set by the time it
        // becomes active.
        body->SetActive(false);
        m_Skeleton = body->AddComponent<Skeleton>();
        m_Skeleton->rig = "Humanoid";
        m_Skeleton->figure = "Character_good_1";
        body->SetActive(true);
        m_Skeleton->onEvent.Add([this](const std::string& clip, const std::string&) { m_Heard.push_back(clip); });
    }

    Action Note(std::string word) {
        return [this, word = std::move(word)] { m_Heard.push_back(word); };
    }

    Ref<Skeleton> m_Skeleton;
    std::vector<std::string> m_Heard;
};

TEST_F(SkeletonTest, OneLongFrameKeepsEveryEventAndEveryLoop) {
    m_Skeleton->Play("attack", true, Note("done"));
    Time::SetTimeScale(120);
    RunFrames();
    // The frame covers two whole loops and the event of a third, and in each loop the event comes
    // before the completion.
    EXPECT_THAT(m_Heard, ElementsAre("attack", "done", "attack", "done", "attack"));
}

TEST_F(SkeletonTest, CompletesOnceAndOnlyInScaledTime) {
    m_Skeleton->Play("tumble", false, Note("done"));
    Time::SetTimeScale(0);
    RunSeconds(3);
    EXPECT_TRUE(m_Heard.empty());

    Time::SetTimeScale(1);
    RunSeconds(3);
    EXPECT_THAT(m_Heard, ElementsAre("done"));
    EXPECT_LT(m_Skeleton->BonePosition("head").y, 0.3f) << "it stays down";
}

TEST_F(SkeletonTest, AClipPlaysAtItsRateAndTheNextAtItsOwnSpeed) {
    m_Skeleton->Play("move", true);
    m_Skeleton->SetRate(0.4f);
    RunSeconds(0.25f);
    EXPECT_NEAR(m_Skeleton->clipTime(), 0.1f, 0.01f);
    // Playing again starts at 0 and drops the rate: 0.25 seconds give 0.25, where a kept rate
    // would give 0.1 and a kept time 0.35.
    m_Skeleton->Play("move", true);
    RunSeconds(0.25f);
    EXPECT_NEAR(m_Skeleton->clipTime(), 0.25f, 0.01f);
}

TEST_F(SkeletonTest, AClipReplacedByItsOwnEventIsNotHeardAgain) {
    // This listener comes after the fixture's, so the event is noted before the clip is replaced.
    // The completion of the replaced clip must then never come, though the frame runs past its
    // end.
    m_Skeleton->onEvent.Add([this] { m_Skeleton->Play("hurt", false, Note("hurt")); });
    m_Skeleton->Play("suiyuquan", false, Note("stale"));
    Time::SetTimeScale(120);
    RunFrames(3);
    EXPECT_THAT(m_Heard, ElementsAre("suiyuquan", "hurt"));
}

TEST_F(SkeletonTest, ACompletionMayPlayAgainOrDestroyTheFigure) {
    // A clip that does not exist still completes, so callers waiting for it go on. The second
    // completion destroys the figure from inside its own update, and no later loop of that long
    // frame may touch it.
    m_Skeleton->Play("no_such_clip", false,
                     [this] { m_Skeleton->Play("attack", true, [this] { m_Skeleton->node().DestroyImmediate(); }); });
    Time::SetTimeScale(120);
    RunFrames(3);
    EXPECT_FALSE(m_Skeleton);
    EXPECT_THAT(m_Heard, ElementsAre("attack"));
    EXPECT_TRUE(m_Exceptions.empty());
}

TEST_F(SkeletonTest, DiscardingForgetsAnEarlierLife) {
    m_Skeleton->SetSkin("tou_3");
    m_Skeleton->SetSkin("tou_9");
    m_Skeleton->Play("attack", true, Note("done"));
    // Without discarding, a figure already set up keeps its clip and its skin, which is still
    // tou_3 because the unknown tou_9 changed nothing.
    m_Skeleton->Initialize(false);
    EXPECT_EQ(m_Skeleton->skin(), "tou_3");
    EXPECT_EQ(m_Skeleton->clipName(), "attack");

    m_Skeleton->Initialize(true);
    RunSeconds(1);
    m_Skeleton->Play("attack", false);
    RunSeconds(1);
    EXPECT_EQ(m_Skeleton->skin(), "tou_1");
    // The attack played last has an event, so an empty list shows that the listeners were dropped
    // along with the old completion.
    EXPECT_TRUE(m_Heard.empty());
}

TEST_F(SkeletonTest, AFollowerWithSomethingOnItMirrorsWithTheBody) {
    const Ref<Node> anchor = Node::Create("Foot", &m_Skeleton->node());
    anchor->AddComponent<BoneFollower>()->bone = "foot";
    m_Skeleton->node().SetPosition({40, 0});
    m_Skeleton->Play("idle_attack", true);
    RunSeconds(0.2);
    // With nothing on it, it is left where it is.
    EXPECT_EQ(anchor->position().x, 40);
    Node::Create("Effect", anchor.get());
    RunFrames();
    EXPECT_LT(anchor->position().x, 39.9f);

    // The foot lies to the left of the body at 40, and mirroring the body moves it to the right.
    m_Skeleton->node().SetLocalScale({-1, 1, 1});
    RunFrames();
    EXPECT_GT(anchor->position().x, 40.1f);
}

} // namespace
