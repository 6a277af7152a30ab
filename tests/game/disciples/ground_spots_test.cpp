#include "game/disciples/world/ground_spots.h"

#include "base/enum_names.h"
#include "base/field_text.h"
#include "base/random.h"
#include "engine/input/collider.h"
#include "engine/navigation/walk_map.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "framework/runtime/events/event_system.h"
#include "game/disciples/sect_test.h"
#include "game/disciples/world/character_view.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/facilities/gathering/raw_mat_item.h"
#include "game/model/random_way_points.h"
#include "support/scene_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <ranges>

namespace Moxhaven::Game {
namespace {

/// Open ground with a house in the middle, and a stair one unit wide that leads up to a terrace.
class GroundSpots : public SceneTest {
protected:
    GroundSpots() {
        m_Map->outline =
            ParseAs<Polygon>("-10,-10 10,-10 10,10 0.5,10 0.5,14 4,14 4,18 -4,18 -4,14 -0.5,14 -0.5,10 -10,10");
        Node::Create("House", &m_Map->node())->AddComponent<WalkObstacle>()->outline =
            ParseAs<Polygon>("-1,-1 1,-1 1,1 -1,1");
    }

    /// Marks the way up to the terrace as a stair's steps, from its foot to its head.
    void AddStair() {
        const Ref<WalkStair> stair = Node::Create("Stair", &m_Map->node())->AddComponent<WalkStair>();
        stair->foot = {0, 10};
        stair->head = {0, 14};
    }

    /// One who stops near `point`, standing where it chose to.
    static Ref<CharacterView> StopsNear(Vec2 point) {
        const Ref<CharacterView> view = Node::Create("Disciple")->AddComponent<CharacterView>();
        view->SetPosition(Vec3(SpotNear(point, 0.7f, view.get())));
        return view;
    }

    const WalkGraph& ground() const { return m_Map->graph(); }
    bool IsOpen(Vec2 from, Vec2 to) const {
        for (float t = 0; t <= 1; t += 0.01f)
            if (!ground().IsWalkable(from + (to - from) * t)) return false;
        return true;
    }

    /// Where a way from `from` first crosses the height y.
    static float CrossesAt(Vec2 from, const std::vector<Vec2>& way, float y) {
        for (const Vec2 next : way) {
            if ((from.y - y) * (next.y - y) <= 0 && from.y != next.y)
                return from.x + (next.x - from.x) * (y - from.y) / (next.y - from.y);
            from = next;
        }
        ADD_FAILURE() << "does not cross the steps at " << y;
        return 0.f;
    }

    Ref<WalkMap> m_Map = Node::Create("Map")->AddComponent<WalkMap>();
};

TEST_F(GroundSpots, AWayKeepsItsLaneFromTheWallsAndStaysInTheOpen) {
    struct Case {
        Vec2 from, goal;
        float lane, nearestWall;
    };
    // Round the house's corner, and climb the stair, whose walls leave no more than half a unit on either side.
    const Case cases[] = {
        {{-3, 0}, {3, 0.5f}, 0, 0}, {{-3, 0}, {3, 0.5f}, 0.4f, 0.3f}, {{-5, 8}, {0, 13}, 0.4f, 0.15f}};
    for (const Case& test : cases) {
        const std::vector<Vec2> way = WayInLane(test.from, test.goal, test.lane);
        ASSERT_FALSE(way.empty());
        EXPECT_EQ(way.back(), test.goal);
        Vec2 at = test.from;
        for (const Vec2 next : way) {
            EXPECT_TRUE(IsOpen(at, next)) << at.x << "," << at.y << " to " << next.x << "," << next.y;
            at = next;
        }
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            const Vec2 bend = way[i];
            const float fromWall = std::min({Distance(bend, {-1, 1}), Distance(bend, {1, 1}),
                                             Distance(bend, {0.5f, 10}), Distance(bend, {-0.5f, 10})});
            EXPECT_GE(fromWall, test.nearestWall) << "lane " << test.lane << " bend " << bend.x << "," << bend.y;
        }
    }
}

// Up the stair one unit wide and down it again, between the same places, the shortest ways run on one line, round the
// same corners at its ends: two who meet on it, or by its ends, walk face to face where there is no room to step round
// each other, and of faces passing through faces in a late sect that is the largest share. Each way keeps to its right
// of the stair's middle, so the two pass side by side.
TEST_F(GroundSpots, TwoWhoWalkOverAStairTheOppositeWaysKeepToEitherSideOfItsMiddle) {
    AddStair();
    // Heads apart side by side, but for a brush.
    constexpr float kApart = 0.45f;
    for (const auto& [below, above] : {std::pair{Vec2{-5, 8}, Vec2{-3, 16}}, {{5, 8}, {-3, 16}}, {{0, 5}, {3, 16}}})
        // Lanes as narrow and as wide as walks take.
        for (const float lane : {0.f, 0.2f, 0.45f}) {
            SCOPED_TRACE(
                fmt::format("between {},{} and {},{} in a lane of {}", below.x, below.y, above.x, above.y, lane));
            const std::vector<Vec2> up = WayInLane(below, above, lane), down = WayInLane(above, below, lane);
            for (const auto& [from, way] : {std::pair{below, up}, {above, down}}) {
                Vec2 at = from;
                for (const Vec2 next : way) {
                    EXPECT_TRUE(IsOpen(at, next)) << at.x << "," << at.y << " to " << next.x << "," << next.y;
                    at = next;
                }
            }
            // Where each crosses the steps at each height, to the right of their middle as one climbs.
            for (float y = 10; y <= 14; y += 0.5f) {
                const float climbs = CrossesAt(below, up, y), comesDown = CrossesAt(above, down, y);
                EXPECT_GE(climbs - comesDown, kApart)
                    << fmt::format("at {}: up at {:.2f}, down at {:.2f}", y, climbs, comesDown);
            }
        }
}

// One who sets off by a stair's head, within a unit of its steps, and walked down their middle, would meet head on one
// who comes up in its lane, between the rails, where neither has room to step aside. It makes for its own lane straight
// from where it sets off, wherever by the head that is, and is in it by the foot.
TEST_F(GroundSpots, OneWhoSetsOffByAStairsHeadIsInItsLaneByItsFoot) {
    AddStair();
    // Of the right half of a stair one unit wide, the outer half.
    constexpr float kInLane = 0.25f;
    for (const Vec2 from : {Vec2{0, 14.3f}, {0.3f, 14.8f}, {-0.4f, 14.5f}})
        for (const Vec2 to : {Vec2{0, 5}, {-5, 8}, {5, 8}})
            for (const float lane : {0.f, 0.45f}) {
                SCOPED_TRACE(fmt::format("from {},{} to {},{} in a lane of {}", from.x, from.y, to.x, to.y, lane));
                const std::vector<Vec2> down = WayInLane(from, to, lane);
                Vec2 at = from;
                for (const Vec2 next : down) {
                    EXPECT_TRUE(IsOpen(at, next)) << at.x << "," << at.y << " to " << next.x << "," << next.y;
                    at = next;
                }
                // Going down, its right is to the west.
                EXPECT_LE(CrossesAt(from, down, 10), -kInLane + 0.01f);
            }
}

TEST_F(GroundSpots, TwoWhoStepOverAStairSideBySideTheSameWayStaySideBySide) {
    // A step goes straight to a spot in plain view, in no lane. Two who step down or up a stair side by side, their
    // heads apart but for a brush, keep so all the way over it: drawn onto one line along its right half, one would
    // walk on the other's head from one end to the other.
    AddStair();
    constexpr float kApart = 0.45f;
    for (const auto& [from, to] : {std::pair{Vec2{0, 16}, Vec2{0, 7}}, {Vec2{0, 7}, Vec2{0, 16}}}) {
        SCOPED_TRACE(fmt::format("from {},{} to {},{}", from.x, from.y, to.x, to.y));
        const Vec2 aside{kApart / 2 + 0.05f, 0};
        const std::vector<Vec2> one = StepWay(from - aside, to - aside), other = StepWay(from + aside, to + aside);
        for (float y = 10; y <= 14; y += 0.5f) {
            const float left = CrossesAt(from - aside, one, y), right = CrossesAt(from + aside, other, y);
            EXPECT_GE(right - left, kApart) << fmt::format("at {}: one at {:.2f}, the other at {:.2f}", y, left, right);
        }
    }
}

TEST_F(GroundSpots, ASpotNearAPointIsOnOpenGroundInViewOfIt) {
    Random::Seed(7);
    std::set<std::pair<float, float>> spots;
    for (int i = 0; i < 200; ++i) {
        const Vec2 spot = SpotNear({0, 1.3f}, 0.7f);
        EXPECT_LE(Distance(spot, {0, 1.3f}), 0.7f);
        EXPECT_TRUE(IsOpen({0, 1.3f}, spot));
        spots.insert({spot.x, spot.y});
    }
    EXPECT_GT(spots.size(), 100u) << "those who stop at one point spread out";
    EXPECT_EQ(SpotNear({0, 0}, 0.7f), (Vec2{0, 0})) << "a point inside the house has no open ground in view";
}

TEST_F(GroundSpots, ThoseWhoStopAtOnePointStandApartAndSpreadFartherWhenItIsCrowded) {
    Random::Seed(7);
    std::vector<Ref<CharacterView>> crowd(8);
    std::ranges::generate(crowd, [] { return StopsNear({-5, 0}); });
    float farthest = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
        const Vec2 here = crowd[i]->StandingPoint();
        farthest = std::max(farthest, Distance(here, {-5, 0}));
        EXPECT_LE(Distance(here, {-5, 0}), 2.1f);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Distance(here, crowd[j]->StandingPoint()), 0.65f) << i << " and " << j;
    }
    EXPECT_GT(farthest, 0.7f) << "eight do not stand apart within 0.7 of one point";
}

TEST_F(GroundSpots, WhereThriceTheReachIsFullTheCrowdStandsApartFartherOut) {
    Random::Seed(7);
    std::vector<Ref<CharacterView>> crowd(40);
    std::ranges::generate(crowd, [] { return StopsNear({-5, 0}); });
    int fartherOut = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
        const Vec2 here = crowd[i]->StandingPoint();
        fartherOut += Distance(here, {-5, 0}) > 2.1f;
        EXPECT_LE(Distance(here, {-5, 0}), 4.2f);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Distance(here, crowd[j]->StandingPoint()), 0.65f) << i << " and " << j;
    }
    EXPECT_GT(fartherOut, 0) << "forty do not stand apart within 2.1 of one point";
}

// Along a ledge lined with those who stand a little more than two heads apart, hardly any spot tried about a point
// stands clear, and the roomiest of them only a hair farther from the one beside it does: it stands there, clear of
// all, in view of the point.
TEST_F(GroundSpots, WhereNoSpotTriedStandsClearItStandsClearOfTheOneItIsNearest) {
    m_Map->outline = ParseAs<Polygon>("-10,4.9 10,4.9 10,5.1 -10,5.1");
    m_Map->Invalidate();
    std::vector<Ref<CharacterView>> lined;
    for (int i = -3; i <= 3; ++i) {
        lined.push_back(Node::Create("Disciple")->AddComponent<CharacterView>());
        lined.back()->SetPosition({1.45f * static_cast<float>(i), 5, 0});
    }
    Random::Seed(7);
    for (const float x : {0.3f, -0.5f, 2.1f}) {
        const Ref<CharacterView> view = Node::Create("Disciple")->AddComponent<CharacterView>();
        const Vec2 spot = SpotNear({x, 5}, 0.7f, view.get());
        const auto nearest = std::ranges::min(lined | std::views::transform([&](const Ref<CharacterView>& other) {
                                                  return Distance(spot, other->StandingPoint());
                                              }));
        EXPECT_TRUE(StandsClear(spot, view.get()) && IsOpen({x, 5}, spot))
            << fmt::format("about {:.2f} at {:.2f},{:.2f}, {:.3f} from the nearest", x, spot.x, spot.y, nearest);
    }
}

TEST_F(GroundSpots, ThoseWhoStopKeepOffAStairAndItsEnds) {
    AddStair();
    EXPECT_FALSE(StandsClear({0, 12}, nullptr)) << "one back from work on the stair steps off it";
    Random::Seed(7);
    // Below its foot, above its head, and on it, where the only open ground in view is past either end.
    for (const auto& [point, crowd] : {std::pair{Vec2{0, 9.8f}, 8}, {Vec2{0, 14.2f}, 8}, {Vec2{0, 12}, 2}}) {
        for (int i = 0; i < crowd; ++i) {
            const Vec2 spot = StopsNear(point)->StandingPoint();
            EXPECT_GE(m_Map->FromStairs(spot), 0.4f)
                << fmt::format("from {:.2f},{:.2f} at {:.2f},{:.2f}", point.x, point.y, spot.x, spot.y);
        }
    }
}

// Within a unit of a stair's steps those who climb it have no room to step round one who stands there: the crowd at a
// point by either end stands farther out, where the open ground about it has room.
TEST_F(GroundSpots, ThoseWhoStopByAStairsEndStandAUnitOffItsStepsWhereThereIsRoom) {
    AddStair();
    Random::Seed(7);
    for (const Vec2 point : {Vec2{0, 9.5f}, Vec2{0.6f, 9}, Vec2{0, 14.5f}, Vec2{-1, 15}})
        for (int i = 0; i < 6; ++i) {
            const Vec2 spot = StopsNear(point)->StandingPoint();
            EXPECT_GE(m_Map->FromStairs(spot), 1.f)
                << fmt::format("from {:.2f},{:.2f} at {:.2f},{:.2f}", point.x, point.y, spot.x, spot.y);
        }
}

// Where the only open ground in view of a point on a stair lies within a unit of its foot, a crowd that stops there
// stands by the foot, as near the steps as it must, rather than on them.
TEST_F(GroundSpots, ThoseWhoStopByAStairsEndWhereThereIsNoRoomStandNearItRatherThanOnItsSteps) {
    AddStair();
    Node::Create("Wall", &m_Map->node())->AddComponent<WalkObstacle>()->outline =
        ParseAs<Polygon>("-9,-9 9,-9 9,9.3 -9,9.3");
    Random::Seed(7);
    for (int i = 0; i < 8; ++i) {
        const Vec2 spot = StopsNear({0, 11})->StandingPoint();
        EXPECT_GE(m_Map->FromStairs(spot), 0.4f) << fmt::format("at {:.2f},{:.2f}", spot.x, spot.y);
    }
}

// Where the ground a unit off a stair's steps is full, a crowd that stops by its head stands nearer them, on ground
// that is free, rather than on another's face.
TEST_F(GroundSpots, ThoseWhoStopByAStairsEndWhereTheGroundAUnitOffIsFullStandNearerRatherThanOnAnother) {
    AddStair();
    Node::Create("Back", &m_Map->node())->AddComponent<WalkObstacle>()->outline =
        ParseAs<Polygon>("-5,15.2 5,15.2 5,19 -5,19");
    Node::Create("Left", &m_Map->node())->AddComponent<WalkObstacle>()->outline =
        ParseAs<Polygon>("-5,13.9 -1.6,13.9 -1.6,15.3 -5,15.3");
    Node::Create("Right", &m_Map->node())->AddComponent<WalkObstacle>()->outline =
        ParseAs<Polygon>("1.6,13.9 5,13.9 5,15.3 1.6,15.3");
    Random::Seed(7);
    for (int i = 0; i < 7; ++i) {
        const Ref<CharacterView> view = StopsNear({0, 14.7f});
        const Vec2 spot = view->StandingPoint();
        EXPECT_TRUE(StandsClear(spot, view.get()))
            << fmt::format("{} at {:.2f},{:.2f}, {:.2f} off the steps", i, spot.x, spot.y, m_Map->FromStairs(spot));
    }
}

/// The sect with disciples who stroll, or patrol as strollers do.
using GroundSpotsOfStrollers = SectTest;

TEST_F(GroundSpotsOfStrollers, ThoseWhoStopAtOneWayPointStandWithTheirFacesClearWhereThereIsRoom) {
    // A head's width apart side by side, a face is taller than it is wide: one just below another would have its head
    // on the other's face, and drawn in front of it, over the body, as one knot. At two way points of the sect on
    // open ground, apart.
    for (const auto& [state, point] :
         {std::pair{CharacterStateID::Wander, Vec2{1.19f, 1.28f}}, {CharacterStateID::Patrol, Vec2{16.19f, 1.44f}}}) {
        SCOPED_TRACE(EnumName(state));
        Random::Seed(7);
        std::vector<Ref<CharacterView>> crowd;
        for (int i = 0; i < 8; ++i) {
            CharacterController& stroller = controller(Enrol()->id);
            stroller.SetState(state);
            const Ref<CharacterView>& view = stroller.characterView();
            view->PlayIdleAnim();
            view->SetPosition(Vec3(SpotNear(point, kAroundWayPoint, view.get())));
            crowd.push_back(view);
        }
        for (size_t i = 0; i < crowd.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const Vec2 here = crowd[i]->StandingPoint(), there = crowd[j]->StandingPoint();
                EXPECT_TRUE(FaceAt(here).Intersection(FaceAt(there)).IsEmpty())
                    << fmt::format("{:.2f},{:.2f} and {:.2f},{:.2f}", here.x, here.y, there.x, there.y);
            }
    }
}

TEST_F(GroundSpotsOfStrollers, OneWhoStandsClearDoesNotStrollToAWayPointWhereItWouldStopOnAnotherHead) {
    // Where those standing about a way point leave no spot a head's width from each, as far out as a crowd spreads,
    // one who stands clear strolls to another point that has room, or where there is none, stands on where it is,
    // rather than stop with its face on another's. With the way point open, it strolls there.
    struct Case {
        const char* what;
        bool crowded, anotherPoint, strolls;
    };
    const Case cases[] = {{"crowded, its only way point", true, false, false},
                          {"crowded, and another point open", true, true, true},
                          {"open", false, false, true}};
    const Vec2 point{1.19f, 1.28f}, another{10.88f, 1.06f}, start{16.19f, 1.44f};
    const Ref<RandomWayPoints> wayPoints = Scene::FindComponent<RandomWayPoints>();
    const int id = Enrol()->id;
    CharacterView& stroller = *controller(id).characterView();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Random::Seed(7);
        wayPoints->wayPointList.clear();
        for (const Vec2 at : test.anotherPoint ? std::vector{point, another} : std::vector{point}) {
            wayPoints->wayPointList.push_back(Node::Create("WayPoint"));
            wayPoints->wayPointList.back()->SetPosition(Vec3(at));
        }
        // Feet 0.6 apart, on a grid of triangles, out to past six times the reach about a way point.
        std::vector<Ref<CharacterView>> crowd;
        constexpr float kApart = 0.6f, kOut = 4.6f;
        for (float y = -kOut; test.crowded && y <= kOut; y += kApart * 0.866f)
            for (float x = -kOut; x <= kOut; x += kApart) {
                const bool odd = static_cast<int>(std::lround((y + kOut) / (kApart * 0.866f))) % 2 != 0;
                const Vec2 feet = point + Vec2{x + (odd ? kApart / 2 : 0), y};
                if (Distance(feet, point) > kOut || !WalkMap::Current()->graph().IsWalkable(feet)) continue;
                crowd.push_back(Node::Create("Disciple")->AddComponent<CharacterView>());
                crowd.back()->SetPosition(Vec3(feet));
            }
        stroller.SetPosition(Vec3(start));
        controller(id).SetState(CharacterStateID::Wander);
        bool strolled = false;
        for (int frame = 0; frame < 30 * 10; ++frame) {
            game().Wait(0.1);
            strolled = strolled || stroller.IsMoving();
            if (stroller.IsMoving()) continue;
            const Vec2 feet = stroller.StandingPoint();
            for (const Ref<CharacterView>& other : crowd)
                ASSERT_LE(FaceAt(feet).Intersection(FaceAt(other->StandingPoint())).Area(), FaceAt({}).Area() / 5)
                    << fmt::format("stopped at {:.2f},{:.2f}, one standing at {:.2f},{:.2f}", feet.x, feet.y,
                                   other->StandingPoint().x, other->StandingPoint().y);
        }
        EXPECT_EQ(strolled, test.strolls);
        for (const Ref<CharacterView>& other : crowd) other->node().Destroy();
    }
}

// By the pond the ground is a lane between its bank and the buildings above, and those who walk to the upper stair or
// from it come along it by the bank. Those who stop at the pond's way point, which is in that lane, stand where the
// faces of those who walk by do not pass through theirs, as the lane leaves room for that above their way and beyond
// it; stood in their way, they would leave those who meet there no room to step round them. Below the upper stair's
// foot, the notice board's mark leaves those who stop at its way point only the ground between the mark and the wall
// beside the stair, the way to and from the stair; one who strolls there from across the grounds chooses where to stop
// as it sets off, seconds before it comes there, and stands out of the way of those already on their way once it is
// there, not only while it is still far off.
TEST_F(GroundSpotsOfStrollers, ThoseWhoStopAtAWayPointStandOutOfTheWayOfThoseWhoWalkByWhereThereIsRoom) {
    struct Walk {
        Vec2 from, to;
    };
    struct Case {
        const char* what;
        Vec2 point;
        std::optional<Vec2> strollsFrom; ///< Where the strollers set off, or none where they stand by the point.
        std::vector<Walk> walks;
    };
    const Case cases[] = {
        // Along the bank to the stair's head and back, and from the way point beyond the pond.
        {"by the pond",
         {2.6f, 7},
         std::nullopt,
         {{{-0.5f, 6.7f}, {4.2f, 5.4f}}, {{4.2f, 5.4f}, {-0.6f, 6.9f}}, {{1.2f, 6.6f}, {4.3f, 5.6f}}}},
        // Down the stair and on to the east, from the east to the west of the board, and up the stair from the plaza.
        {"below the upper stair, strolling from afar",
         {3.84f, 2.38f},
         Vec2{5.62f, -5.41f},
         {{{0.5f, 6.43f}, {11.4f, -7.69f}}, {{12.99f, 0.85f}, {1.2f, 2.07f}}, {{8.06f, 0.66f}, {0.78f, 7.61f}}}}};
    constexpr float kAhead = 3, kEach = 0.1f, kPassing = 0.3f;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Random::Seed(7);
        std::vector<Ref<CharacterView>> walkers;
        for (const auto& [from, to] : test.walks) {
            CharacterController& walker = controller(Enrol()->id);
            walker.SetState(CharacterStateID::Wander);
            walker.characterView()->SetPosition(Vec3(from));
            walker.characterView()->MoveTo(to, {});
            walkers.push_back(walker.characterView());
        }
        for (int i = 0; i < 5; ++i) {
            CharacterController& stroller = controller(Enrol()->id);
            stroller.SetState(CharacterStateID::Wander);
            const Ref<CharacterView>& view = stroller.characterView();
            view->PlayIdleAnim();
            const float comesIn = test.strollsFrom ? Distance(*test.strollsFrom, test.point) / view->WalkPace() : 0;
            const Vec2 spot = SpotNear(test.point, kAroundWayPoint, view.get(), comesIn);
            view->SetPosition(Vec3(spot));
            // The most of its face that a walker's covers once it is there, and where.
            float most = 0;
            Vec2 passes;
            for (const Ref<CharacterView>& walker : walkers)
                for (float t = comesIn; t <= comesIn + kAhead; t += kEach)
                    if (const float share =
                            FaceAt(spot).Intersection(FaceAt(walker->WhereIn(t))).Area() / FaceAt({}).Area();
                        share > most)
                        most = share, passes = walker->WhereIn(t);
            EXPECT_LE(most, kPassing) << fmt::format("{} at {:.2f},{:.2f} in {:.1f} s, a walker at {:.2f},{:.2f}", i,
                                                     spot.x, spot.y, comesIn, passes.x, passes.y);
        }
        // They go their ways no more.
        for (const Ref<CharacterView>& walker : walkers) walker->PlayIdleAnim();
    }
}

// Below the upper stair's foot, with six or seven already standing at its way point, the clear spots left about it are
// in the way of the files that come down the stair, go up it and cross below it. One who strolls there from across
// the grounds chooses where to stop as it sets off, seconds before it comes there; stood there, it would have a
// walker's face pass through its own. It strolls to another way point, one with room out of their way, instead.
TEST_F(GroundSpotsOfStrollers, OneWhoWouldStopInAFilesWayAtAWayPointStrollsToAnotherThatHasRoom) {
    struct Walk {
        Vec2 from, to;
    };
    // Down the stair and on to the east, from the east to the west of the board, and up the stair from the plaza.
    const Walk walks[] = {
        {{0.5f, 6.43f}, {11.4f, -7.69f}}, {{12.99f, 0.85f}, {1.2f, 2.07f}}, {{8.06f, 0.66f}, {0.78f, 7.61f}}};
    const Vec2 busy{3.84f, 2.38f}, start{5.62f, -5.41f};
    const Ref<RandomWayPoints> wayPoints = Scene::FindComponent<RandomWayPoints>();
    wayPoints->wayPointList.clear();
    // That one, and two in the open out east.
    for (const Vec2 at : {busy, Vec2{16.19f, 1.44f}, Vec2{16.81f, -0.75f}}) {
        wayPoints->wayPointList.push_back(Node::Create("WayPoint"));
        wayPoints->wayPointList.back()->SetPosition(Vec3(at));
    }
    // On each way, a walker sets off every two seconds, and each sets off again once it is there.
    constexpr int kOnEachWay = 4;
    constexpr float kApart = 2, kFrame = 0.05f;
    struct Walker {
        CharacterView* view;
        Walk walk;
        float setsOff;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < kOnEachWay; ++i)
        for (const Walk& walk : walks) {
            CharacterController& walker = controller(Enrol()->id);
            walker.characterView()->SetPosition(Vec3(walk.from));
            walker.SetState(CharacterStateID::Wander);
            walkers.push_back({walker.characterView().get(), walk, kApart * static_cast<float>(i)});
        }
    // Once they have stepped apart, they stroll no more of their own.
    game().Wait(1.5);
    for (const Walker& walker : walkers) walker.view->StopAllRoutines();
    float now = 0;
    const auto walkFor = [&](float seconds) {
        for (const float until = now + seconds; now < until; now += kFrame) {
            for (const Walker& walker : walkers)
                if (now >= walker.setsOff && !walker.view->IsMoving()) {
                    walker.view->SetPosition(Vec3(walker.walk.from));
                    walker.view->MoveTo(walker.walk.to, {});
                }
            game().Wait(kFrame);
        }
    };
    walkFor(kApart * kOnEachWay);
    constexpr float kAhead = 3, kEach = 0.1f, kPassing = 0.3f;
    for (const int standing : {6, 7}) {
        std::vector<Ref<CharacterView>> crowd;
        for (int i = 0; i < standing; ++i) {
            crowd.push_back(Node::Create("Disciple")->AddComponent<CharacterView>());
            crowd.back()->SetPosition(Vec3(SpotNear(busy, kAroundWayPoint, crowd.back().get())));
        }
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(fmt::format("{} standing, seed {}", standing, seed));
            Random::Seed(seed);
            const int id = Enrol()->id;
            CharacterView& stroller = *controller(id).characterView();
            stroller.SetPosition(Vec3(start));
            controller(id).SetState(CharacterStateID::Wander);
            // Until it sets off across the grounds, to where it will stop, past any step aside.
            const auto strolls = [&] { return stroller.IsMoving() && Distance(stroller.StandingPoint(), start) > 2; };
            for (float waited = 0; waited < 10 && !strolls(); waited += kFrame) walkFor(kFrame);
            ASSERT_TRUE(strolls());
            const Vec2 spot = stroller.StandingPoint();
            const float comesIn = Distance(start, spot) / stroller.WalkPace();
            // The most of its face that a walker's covers once it is there, and where.
            float most = 0;
            Vec2 passes;
            for (const Walker& walker : walkers)
                for (float t = comesIn; walker.view->IsMoving() && t <= comesIn + kAhead; t += kEach)
                    if (const float share =
                            FaceAt(spot).Intersection(FaceAt(walker.view->WhereIn(t))).Area() / FaceAt({}).Area();
                        share > most)
                        most = share, passes = walker.view->WhereIn(t);
            EXPECT_LE(most, kPassing) << fmt::format("stops at {:.2f},{:.2f} in {:.1f} s, a walker at {:.2f},{:.2f}",
                                                     spot.x, spot.y, comesIn, passes.x, passes.y);
            // Off the grounds, out of the next one's way.
            stroller.StopAllRoutines();
            stroller.SetPosition(Vec3(40, 40));
        }
        for (const Ref<CharacterView>& other : crowd) other->node().Destroy();
    }
}

// One who strolls to a way point chooses where to stop as it sets off, seconds before it comes there; one who sets off
// after that may come through that spot just as it stops there, too soon for it to step out of the way, and the
// other's side-step does not take its face clear. As it comes near, it looks again, and stops where the other's face
// passes clear of its own, whether the other comes by as it stops or a little later.
TEST_F(GroundSpotsOfStrollers, OneWhoStrollsToAWayPointStopsOutOfTheWayOfOneWhoSetOffAfterItChose) {
    const Vec2 point{10.5f, 0.7f}, start{5, 0.7f};
    const Ref<RandomWayPoints> wayPoints = Scene::FindComponent<RandomWayPoints>();
    wayPoints->wayPointList = {Node::Create("WayPoint")};
    wayPoints->wayPointList.back()->SetPosition(Vec3(point));
    constexpr float kFrame = 0.05f, kPassing = 0.3f, kOn = 3;
    for (const float later : {0.f, 0.4f, 0.8f}) {
        SCOPED_TRACE(fmt::format("comes by {} s after it would stop", later));
        Random::Seed(7);
        CharacterController& strolls = controller(Enrol()->id);
        CharacterView& stroller = *strolls.characterView();
        stroller.SetPosition(Vec3(start));
        strolls.SetState(CharacterStateID::Wander);
        // Until it sets off to where it will stop, past any step aside.
        const auto setsOff = [&] { return stroller.IsMoving() && Distance(stroller.StandingPoint(), start) > 1; };
        for (float waited = 0; waited < 10 && !setsOff(); waited += kFrame) game().Wait(kFrame);
        ASSERT_TRUE(setsOff());
        // Head on from the east, through the spot it chose, to come there that much later than it does.
        const Vec2 spot = stroller.StandingPoint(), at = stroller.node().position().xy(), west{-1, 0};
        const float pace = stroller.WalkPace(), comesIn = Distance(at, spot) / pace;
        CharacterController& walks = controller(Enrol()->id);
        CharacterView& walker = *walks.characterView();
        walker.SetPosition(Vec3(spot - west * (comesIn + later) * pace));
        walks.SetState(CharacterStateID::Wander);
        walker.StopAllRoutines();
        walker.MoveTo(spot + west * kOn * pace, {});
        // The most of the stroller's face that the walker's covers, as drawn, once it has stopped.
        float most = 0;
        Vec2 stood, passed;
        for (float t = 0; t < comesIn + later + kOn && walker.IsMoving(); t += kFrame) {
            game().Wait(kFrame);
            if (stroller.IsMoving()) continue;
            const Vec2 face = stroller.Body()->position().xy(), other = walker.Body()->position().xy();
            if (const float share = FaceAt(face).Intersection(FaceAt(other)).Area() / FaceAt({}).Area(); share > most)
                most = share, stood = face, passed = other;
        }
        EXPECT_LE(most, kPassing) << fmt::format(
            "chose {:.2f},{:.2f}, stood at {:.2f},{:.2f}, a walker at {:.2f},{:.2f}", spot.x, spot.y, stood.x, stood.y,
            passed.x, passed.y);
        for (CharacterView* each : {&stroller, &walker}) {
            each->StopAllRoutines();
            each->PlayIdleAnim();
            each->SetPosition(Vec3(40, 40));
        }
    }
}

TEST_F(GroundSpotsOfStrollers, ThoseWhoStopByAGatheringPlaceLeaveItFreeForOneWhoComesToGatherThere) {
    // One sent to gather walks straight to a free place of its own, whoever stands beside it.
    Random::Seed(7);
    int places = 0;
    for (const Ref<RawMatItem>& item : Scene::FindComponents<RawMatItem>())
        for (const Ref<Node>& place : item->collectPlaces()) {
            ++places;
            const Vec2 at = place->position().xy();
            CharacterController& stroller = controller(Enrol()->id);
            stroller.SetState(CharacterStateID::Wander);
            const Ref<CharacterView>& view = stroller.characterView();
            for (int i = 0; i < 4; ++i) {
                const Vec2 spot = SpotNear(at, kAroundWayPoint, view.get());
                EXPECT_LE(FaceAt(spot).Intersection(FaceAt(at)).Area(), FaceAt({}).Area() / 5)
                    << fmt::format("{} at {:.2f},{:.2f}, a stroller at {:.2f},{:.2f}", EnumName(item->collectedObjType),
                                   at.x, at.y, spot.x, spot.y);
            }
        }
    EXPECT_GT(places, 3);
}

TEST_F(GroundSpotsOfStrollers, ThoseWhoStopAreBelowHalfInSightByTheTimeTheirFeetCouldGoUnderARoof) {
    // One that sets off from where it stopped fades out of sight in a fifth of a second as its feet come near a
    // building's picture that it goes behind: within a tenth of a second's brisk walk, where it would still be more
    // than half in sight, no open ground is under a picture. From points about the line behind which each building's
    // picture hides the feet, looked at finer than the thin corner of a roof.
    Build(FacilityType::Kitchen, 3);
    constexpr float kTenthOfASecondsWalk = 0.15f, kFine = 0.025f;
    const DrawnGrounds grounds;
    const WalkGraph& ground = WalkMap::Current()->graph();
    int tried = 0;
    for (const Ref<FacilityView>& facility : FacilitiesOnTheGrounds())
        for (const DrawnPicture& picture : facility->ShownPictures()) {
            if (!picture.building) continue;
            for (float x = picture.bounds.x; x <= picture.bounds.max().x; x += 0.25f)
                for (const float y : {-0.3f, 0.f, 0.3f}) {
                    const Vec2 point{x, picture.sortedAt + y};
                    if (!ground.IsWalkable(point)) continue;
                    // Where the ground about the point has no such spot, as in a narrow lane behind a building, it
                    // takes the roomiest.
                    const Vec2 spot = SpotNear(point, kAroundWayPoint);
                    if (!StandsClear(spot, nullptr)) continue;
                    ++tried;
                    for (float dx = -kTenthOfASecondsWalk; dx <= kTenthOfASecondsWalk; dx += kFine)
                        for (float dy = -kTenthOfASecondsWalk; dy <= kTenthOfASecondsWalk; dy += kFine) {
                            const Vec2 there = spot + Vec2{dx, dy};
                            if (Vec2{dx, dy}.Length() > kTenthOfASecondsWalk || !ground.IsWalkable(there)) continue;
                            EXPECT_FALSE(grounds.OutOfSight(there)) << fmt::format(
                                "from {:.2f},{:.2f} at {:.2f},{:.2f}, under {} at {:.2f},{:.2f}", point.x, point.y,
                                spot.x, spot.y, facility->node().name(), there.x, there.y);
                        }
                }
        }
    EXPECT_GT(tried, 50);
}

TEST_F(GroundSpotsOfStrollers, OneWhoStepsAsideWhereAPictureHidesItsFeetStepsWhereTheyShow) {
    // Behind the lobby the open ground is all within its picture, most of it where the picture hides the feet, and one
    // who comes out of the lobby may stop there. Stepping aside to stand, it stands where its feet show, if not clear
    // of the picture: standing, it does not fade. From each such point, at every level of the lobby.
    constexpr float kStep = 0.1f;
    const Ref<CharacterView> view = controller(Enrol()->id).characterView();
    std::string faults;
    int tried = 0;
    for (int level = 1; level <= FacilityMgr::GetFacilityMaxLevel(FacilityType::Lobby); ++level) {
        Build(FacilityType::Lobby, level);
        game().Wait(2);
        const DrawnGrounds grounds;
        const WalkGraph& ground = WalkMap::Current()->graph();
        for (const Ref<FacilityView>& facility : FacilitiesOnTheGrounds()) {
            if (facility->facilityType != FacilityType::Lobby) continue;
            for (const DrawnPicture& picture : facility->ShownPictures())
                for (float x = picture.bounds.x; x <= picture.bounds.max().x; x += kStep)
                    for (float y = picture.bounds.y; y <= picture.bounds.max().y; y += kStep) {
                        const Vec2 point{x, y};
                        if (!ground.IsWalkable(point) || !grounds.OutOfSight(point)) continue;
                        ++tried;
                        const Vec2 spot = SpotAside(point, view.get());
                        if (grounds.OutOfSight(spot))
                            faults += fmt::format("level {}: from {:.2f},{:.2f} to {:.2f},{:.2f}\n", level, point.x,
                                                  point.y, spot.x, spot.y);
                    }
        }
    }
    EXPECT_GT(tried, 100);
    EXPECT_EQ(faults, "");
}

/// The sect, with what the lodges and the kitchen cost in store, so that their tip marks show.
class GroundSpotsByTheMarks : public SectTest {
protected:
    void SetUp() override {
        SectTest::SetUp();
        player().SetCoinNum(100'000'000);
        for (int id = 1001; id <= 1022; ++id) Give(static_cast<RawMaterial>(id), 1000);
        EventSystem::S().Send(EventID::OnRawMaterialChangeEvent);
        game().Wait(1);
    }

    /// The points of open ground with a figure's feet at which its face would be under `over` or beside it.
    static std::vector<Vec2> FeetWithTheFaceAbout(const Rect& over) {
        const WalkGraph& ground = WalkMap::Current()->graph();
        std::vector<Vec2> feet;
        for (float x = -1; x <= 1; x += 0.25f)
            for (float y = -1; y <= 1; y += 0.25f)
                if (const Vec2 point = over.center() - FaceAt({}).center() + Vec2{x, y}; ground.IsWalkable(point))
                    feet.push_back(point);
        return feet;
    }

    /// Each bubble up as though there were something to tap, over a raw material, a building's work or a find, or
    /// each down; and where those up are.
    std::vector<Rect> SetTheBubbles(bool up) {
        for (Node* node : game().Find("Sect").Subtree(true))
            if (node->layer() == static_cast<int>(Layer::Bubble)) node->SetActive(up);
        game().Wait(0.1);
        std::vector<Rect> bubbles;
        for (const Ref<Collider>& bubble : game().Find("Sect").GetComponentsInChildren<Collider>())
            if (bubble->node().layer() == static_cast<int>(Layer::Bubble) && bubble->enabled())
                bubbles.push_back(bubble->bounds());
        return bubbles;
    }
};

TEST_F(GroundSpotsByTheMarks, ThoseWhoStopKeepTheirFacesFarEnoughFromAMarkToSetOffBeforeItFades) {
    const DrawnGrounds grounds;
    ASSERT_FALSE(grounds.marks().empty());
    int tried = 0;
    // From every point of open ground where a face would be under a mark or beside it.
    for (const Rect& mark : grounds.marks())
        for (const Vec2 point : FeetWithTheFaceAbout(mark)) {
            ++tried;
            const Vec2 spot = SpotNear(point, kAroundWayPoint);
            EXPECT_FALSE(FaceAt(spot).Expanded(kNearAMark).Overlaps(mark))
                << fmt::format("from {:.2f},{:.2f} at {:.2f},{:.2f}", point.x, point.y, spot.x, spot.y);
        }
    EXPECT_GT(tried, 10);
}

TEST_F(GroundSpotsByTheMarks, ThoseWhoStopKeepTheirFacesOffTheBubblesOverTheGroundsWhereThereIsAClearSpot) {
    const std::vector<Rect> bubbles = SetTheBubbles(true);
    ASSERT_GT(bubbles.size(), 20);
    const WalkGraph& ground = WalkMap::Current()->graph();
    const auto inView = [&](Vec2 from, Vec2 to) {
        for (float t = 0; t <= 1; t += 0.02f)
            if (!ground.IsWalkable(from + (to - from) * t)) return false;
        return true;
    };
    // Whether any open ground in view of the point, as far as a crowd spreads, has a spot that stands clear.
    const auto anyClear = [&](Vec2 point) {
        constexpr float kReach = 3 * kAroundWayPoint, kStep = 0.1f;
        for (float x = -kReach; x <= kReach; x += kStep)
            for (float y = -kReach; y <= kReach; y += kStep)
                if (const Vec2 spot = point + Vec2{x, y};
                    Vec2{x, y}.Length() <= kReach && inView(point, spot) && StandsClear(spot, nullptr))
                    return true;
        return false;
    };
    // The search for a spot tries so many, and may miss a small pocket of clear ground among the bubbles.
    int tried = 0, underWhereClear = 0;
    std::string example;
    for (const Rect& bubble : bubbles)
        for (const Vec2 point : FeetWithTheFaceAbout(bubble)) {
            ++tried;
            const Vec2 spot = SpotNear(point, kAroundWayPoint);
            if (!FaceAt(spot).Overlaps(bubble) || !anyClear(point)) continue;
            ++underWhereClear;
            example = fmt::format("from {:.2f},{:.2f} at {:.2f},{:.2f}, under the bubble at {:.2f},{:.2f}", point.x,
                                  point.y, spot.x, spot.y, bubble.x, bubble.y);
        }
    EXPECT_GT(tried, 300);
    EXPECT_LE(underWhereClear * 100, tried) << underWhereClear << " of " << tried << ", as " << example;
}

TEST_F(GroundSpotsByTheMarks, AFaceJustClearOfABubbleStandsClearThere) {
    // A bubble never fades as a tip mark does: one who stops just below it or beside it, its face a little clear of
    // it, stands clear there, so that a crowd by a bubble does not spread farther than it must.
    constexpr float kJustClear = 0.15f;
    const Rect face = FaceAt({});
    const std::vector<Rect> bubbles = SetTheBubbles(true);
    std::vector<Vec2> spots;
    for (const Rect& bubble : bubbles)
        for (const Vec2 feet : {Vec2{bubble.center().x, bubble.y - kJustClear - face.max().y},
                                Vec2{bubble.x - kJustClear - face.max().x, bubble.center().y - face.center().y},
                                Vec2{bubble.max().x + kJustClear - face.x, bubble.center().y - face.center().y}})
            spots.push_back(feet);
    // Of those where nothing else is in the way, nor another bubble on the face.
    SetTheBubbles(false);
    std::erase_if(spots, [&](Vec2 feet) {
        return !StandsClear(feet, nullptr) ||
               std::ranges::any_of(bubbles, [&](const Rect& bubble) { return bubble.Overlaps(FaceAt(feet)); });
    });
    ASSERT_GT(spots.size(), 10);
    SetTheBubbles(true);
    for (const Vec2 feet : spots)
        EXPECT_TRUE(StandsClear(feet, nullptr)) << fmt::format("at {:.2f},{:.2f}", feet.x, feet.y);
}

} // namespace
} // namespace Moxhaven::Game
