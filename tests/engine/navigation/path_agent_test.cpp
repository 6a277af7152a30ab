/*
 * Walks an agent over a square map with one house in it and checks where it ends and how often it
 * reports arriving. The agent starts at the origin, left of the house, and moves as frames run.
 * Arrivals are counted by a listener, so a missing, early or repeated report shows.
 */
#include "engine/navigation/path_agent.h"

#include "base/field_text.h"
#include "engine/navigation/walk_map.h"
#include "support/scene_test.h"

namespace {

class PathAgentTest : public SceneTest {
protected:
    PathAgentTest() {
        m_Map->outline = ParseAs<Polygon>("-10,-10 10,-10 10,10 -10,10");
        m_House->outline = ParseAs<Polygon>("2,-1 4,-1 4,1 2,1");
        m_Agent->onDestinationReached.Add([this] { ++m_Arrivals; });
    }
    Vec2 position() const { return m_Agent->node().position().xy(); }

    Ref<WalkMap> m_Map = Node::Create("Map")->AddComponent<WalkMap>();
    Ref<WalkObstacle> m_House = Node::Create("House", &m_Map->node())->AddComponent<WalkObstacle>();
    Ref<PathAgent> m_Agent = Node::Create("Agent")->AddComponent<PathAgent>();
    int m_Arrivals = 0;
};

TEST_F(PathAgentTest, AlwaysArrivesOnceAndNeverInsideTheRequest) {
    // Each walk starts where the last one ended. A goal inside the house ends at its nearest edge,
    // x 4, and one beyond the map at its border, y 10.
    const std::pair<Vec2, Vec2> goalsAndEnds[] = {{{0, 0}, {0, 0}}, {{3.8f, 0}, {4, 0}}, {{0, 50}, {0, 10}}};
    for (const auto& [goal, end] : goalsAndEnds) {
        m_Arrivals = 0;
        m_Agent->SetDestination(goal);
        // A report from inside the call would reach callers before they are ready for it, even
        // when the agent is already there.
        EXPECT_EQ(m_Arrivals, 0);
        RunSeconds(15);
        EXPECT_EQ(m_Arrivals, 1);
        EXPECT_LT(Distance(position(), end), 0.1f);
    }
}

TEST_F(PathAgentTest, FindsANewWayAfterBeingMoved) {
    m_Agent->SetDestination({0, 0.5f});
    // The straight line from here to the goal crosses the house, so the way found before no longer
    // serves.
    m_Agent->node().SetPosition({6, 0});
    for (int frame = 0; frame < 600 && m_Arrivals == 0; ++frame) {
        RunFrames();
        ASSERT_FALSE(m_House->outline.Contains(position()));
    }
    EXPECT_EQ(position(), (Vec2{0, 0.5f}));
}

TEST_F(PathAgentTest, WalksAtItsSpeedThroughAHiddenObstacleAndStopsSilently) {
    m_Agent->SetDestination({6, 0});
    // The map was already used with the house in it, so hiding the house must change the ways
    // found afterwards.
    m_House->SetActive(false);
    m_Agent->SetDestination({6, 0});
    RunSeconds(2);
    m_Agent->Stop();
    RunSeconds(5);
    // Two seconds at 1.5 units each make 3, on the straight line through the hidden house.
    EXPECT_LT(Distance(position(), Vec2{3, 0}), 0.05f);
    EXPECT_EQ(m_Arrivals, 0);
}

} // namespace
