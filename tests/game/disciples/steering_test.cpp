// How walkers are drawn as they step aside round each other where they pass the buildings.

#include "game/disciples/sect_test.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"

#include <fmt/core.h>

namespace Moxhaven::Game {
namespace {

/// The head as it is drawn, the skull and the hair about the face, which is larger than the face that steering keeps
/// clear.
Rect HeadAt(Vec2 feet) {
    return {feet.x - 0.4f, feet.y + 0.44f, 0.8f, 0.77f};
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

class Steering : public SectTest {
protected:
    bool WaitUntilIdle(CharacterView& view, int id) {
        for (double waited = 0; waited < 60; waited += 0.25) {
            if (controller(id).CurState() == CharacterStateID::Wander && !view.IsMoving()) return true;
            game().Wait(0.25);
        }
        return false;
    }
    bool WaitUntilStrolling(CharacterView& view, int id) {
        for (double waited = 0; waited < 60; waited += 1.f / 60) {
            if (controller(id).CurState() == CharacterStateID::Wander && view.IsMoving()) return true;
            game().Step();
        }
        return false;
    }
};

TEST_F(Steering, OneThatStepsAsideByABuildingsCornerIsDrawnNeitherInItsWallNorJumpingBack) {
    // Round the back corner of a kitchen tall enough that its roof hides the ground behind it, so that one who steps
    // aside from another standing there steps in front of it, which is clear until its way goes on behind the kitchen.
    Build(FacilityType::Kitchen, 3);
    const int walks = Enrol()->id, stands = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& standing = *controller(stands).characterView();
    const Vec2 to{9.2f, -4.7f};
    int asideFrames = 0; // Or the test would show nothing.
    for (const auto& [from, stander] : {std::pair{Vec2{12.2f, -5.7f}, Vec2{10.3f, -4.8f}},
                                        {{12.2f, -5.7f}, {10.5f, -4.9f}},
                                        {{12.2f, -5.7f}, {10.1f, -4.75f}},
                                        {{12.f, -5.9f}, {10.3f, -4.8f}}}) {
        SCOPED_TRACE(fmt::format("from {},{}, by one at {},{}", from.x, from.y, stander.x, stander.y));
        ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(standing, stands));
        standing.SetPosition(Vec3(stander));
        walker.SetPosition(Vec3(from));
        walker.MoveTo(to, {});
        // It may still be drawn aside where it stopped last.
        Vec2 wasAside = walker.DrawnAside();
        for (int frame = 0; frame < 180 && walker.IsMoving(); ++frame) {
            game().Step();
            const DrawnGrounds grounds;
            const Vec2 way = walker.node().position().xy(), aside = walker.DrawnAside(), feet = way + aside;
            asideFrames += aside != Vec2{};
            EXPECT_FALSE(grounds.InWall(feet) && !grounds.InWall(way)) << fmt::format(
                "drawn in the kitchen's wall at {:.2f},{:.2f}, its way at {:.2f},{:.2f}", feet.x, feet.y, way.x, way.y);
            // It steps aside and back at a unit a second.
            EXPECT_LE(Distance(aside, wasAside), 1.f / 60 + 0.01f) << fmt::format(
                "jumps from {:.2f},{:.2f} aside to {:.2f},{:.2f}", wasAside.x, wasAside.y, aside.x, aside.y);
            wasAside = aside;
        }
    }
    EXPECT_GT(asideFrames, 100);
}

TEST_F(Steering, TwoWhoMeetHeadOnOnAStairPartAndKeepTheirFeetOnIt) {
    const int up = Enrol()->id, down = Enrol()->id;
    CharacterView& climber = *controller(up).characterView();
    CharacterView& descender = *controller(down).characterView();
    // Each is taken off its stroll, so that no idle time ends and sends it elsewhere while it climbs.
    for (const auto& [view, id] : {std::pair{&climber, up}, {&descender, down}}) {
        ASSERT_TRUE(WaitUntilStrolling(*view, id));
        view->StepTo(view->node().position().xy(), {});
    }
    // The foot and the head of each stair of the grounds, half a unit beyond its ends, as the painting draws it.
    for (const auto& [foot, head] : {std::pair{Vec2{5.03f, -4.22f}, Vec2{6.49f, -1.51f}},
                                     {{3.36f, 3.75f}, {4.81f, 6.46f}},
                                     {{-2.89f, -3.47f}, {-1.44f, -0.76f}}}) {
        SCOPED_TRACE(fmt::format("on the stair from {},{} to {},{}", foot.x, foot.y, head.x, head.y));
        game().Wait(0.5);
        climber.SetPosition(Vec3(foot));
        descender.SetPosition(Vec3(head));
        int arrived = 0;
        climber.MoveTo(head, [&] { ++arrived; });
        descender.MoveTo(foot, [&] { ++arrived; });
        const Vec2 along = (head - foot).Normalized();
        float most = 0, widest = 0;
        for (int frame = 0; frame < 60 * 4 && arrived < 2; ++frame) {
            game().Step();
            const Vec2 feet = climber.Body()->position().xy(), other = descender.Body()->position().xy();
            const Rect both = HeadAt(feet).Intersection(HeadAt(other));
            if (!both.IsEmpty()) most = std::max(most, both.width * both.height / Area(HeadAt(feet)));
            // Between its ends, the feet keep inside its rails, which stand 0.7 either side of its middle.
            for (const Vec2 each : {feet, other}) {
                const float into = Dot(along, each - foot);
                if (into > 0.8f && into < Distance(foot, head) - 0.8f)
                    widest = std::max(widest, std::abs(Cross(along, each - foot)));
            }
        }
        EXPECT_EQ(arrived, 2);
        // As a walker may brush another that it passes.
        EXPECT_LE(most, 0.3f) << "heads on each other";
        EXPECT_LT(widest, 0.6f) << "feet on the rail";
    }
}

} // namespace
} // namespace Moxhaven::Game
