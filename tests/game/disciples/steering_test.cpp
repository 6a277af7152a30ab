// How walkers are drawn as they step aside round each other where they pass the buildings.

#include "base/random.h"
#include "engine/navigation/walk_map.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/disciples/sect_stairs.h"
#include "game/disciples/sect_test.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"
#include "game/disciples/world/way_ahead.h"
#include "game/facilities/buildings/facility_view.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <ranges>

namespace Moxhaven::Game {
namespace {

/// A walker's aim across its way, frame by frame, and each swing: an aim across its way and back within a fifth of a
/// second, which is seen as a walk that bends one way and then the other.
struct AimsAcross {
    /// A new walk, told so in its swings.
    void Walk(std::string what) { walk = std::move(what), turns.clear(); }

    void Look(const CharacterView& walker, int frame) {
        constexpr int kSwing = 12;
        const Vec2 velocity = walker.Velocity();
        const float toTheRight = Dot(walker.AsideAim(), Vec2{velocity.y, -velocity.x}.Normalized());
        if (std::abs(toTheRight) < 0.05f) return;
        ++aimedAside;
        if (!turns.empty() && turns.back().second == toTheRight > 0) return;
        turns.emplace_back(frame, toTheRight > 0);
        if (const size_t n = turns.size(); n > 2 && turns[n - 1].first - turns[n - 2].first <= kSwing)
            swings.push_back(fmt::format("{}: across its way at frame {} and back at frame {}", walk,
                                         turns[n - 2].first, turns[n - 1].first));
    }

    std::string walk;
    /// Each frame at which it turns its aim to the other side of its way, and to which side.
    std::vector<std::pair<int, bool>> turns;
    std::vector<std::string> swings;
    int aimedAside = 0;
};

/// Calls `then` in the frame `in` frames on, after the walkers have been steered and before any disciple enrolled
/// later walks, as a task's end does that sends one back to wander.
class MidFrame : public Component {
public:
    std::function<void()> then;
    int in = -1;

private:
    void EachFrame() override {
        if (in >= 0 && in-- == 0) then();
    }
};

class Steering : public SectTest {
protected:
    bool WaitUntilIdle(CharacterView& view, int id) {
        for (double waited = 0; waited < 60; waited += 0.25) {
            // One on patrol strolls as others do.
            const CharacterStateID state = controller(id).CurState();
            if ((state == CharacterStateID::Wander || state == CharacterStateID::Patrol) && !view.IsMoving())
                return true;
            game().Wait(0.25);
        }
        return false;
    }

    /// Every building built, at its highest level.
    void BuildEverything() {
        for (int id = static_cast<int>(FacilityType::Lobby); id < static_cast<int>(FacilityType::TotalCount); ++id)
            Build(static_cast<FacilityType>(id), FacilityMgr::GetFacilityMaxLevel(static_cast<FacilityType>(id)));
        game().Wait(2);
    }

    /// One newly enrolled, once the Great Hall, the second west living room and the east practice field are built at
    /// their highest levels: its way east past the pole at the room's east end turns down toward the back of the field.
    int OneByTheSecondWestRoom() {
        Build(FacilityType::Lobby, FacilityMgr::GetFacilityMaxLevel(FacilityType::Lobby));
        for (const FacilityType type : {FacilityType::LivableRoomWest2, FacilityType::PracticeFieldEast})
            Build(type, FacilityMgr::GetFacilityMaxLevel(type));
        return Enrol()->id;
    }

    /// Once `walker` idles, sets it off at frame `turn` of the walkers' turn to look, from `from` to `to`, wholly in
    /// sight and drawn `aside` to its left, walking or running.
    bool SetsOffHeldAside(CharacterView& walker, int id, Vec2 from, Vec2 to, float aside, int64_t turn, bool runs) {
        if (!WaitUntilIdle(walker, id)) return false;
        walker.StopAllRoutines();
        while (Time::frameCount() % 4 != turn) game().Step();
        const Vec2 heading = (to - from).Normalized();
        walker.SetPosition(Vec3(from)), walker.DrawAside(Vec2{-heading.y, heading.x} * aside), walker.SetShown(1);
        runs ? walker.RunTo(to, {}) : walker.StepTo(to, {});
        return true;
    }

    /// Once `stander` idles, stops it at frame `turn` of the walkers' turn to look, wholly in sight at `feet` and drawn
    /// `drawn` aside, where it is in sight, or the test would show nothing.
    bool StopsDrawnAside(CharacterView& stander, int id, Vec2 feet, Vec2 drawn, int64_t turn) {
        if (!WaitUntilIdle(stander, id)) return false;
        stander.StopAllRoutines();
        while (Time::frameCount() % 4 != turn) game().Step();
        stander.SetPosition(Vec3(feet)), stander.StepTo(feet, {});
        stander.DrawAside(drawn), stander.SetShown(1);
        return !DrawnGrounds().OutOfSight(feet + drawn);
    }

    /// Once `walker` idles, sets it off at a walk from `from` to `to`, drawn `drawn` aside of its way where given.
    bool SetsOff(CharacterView& walker, int id, Vec2 from, Vec2 to, std::optional<Vec2> drawn = {}) {
        if (!WaitUntilIdle(walker, id)) return false;
        walker.StopAllRoutines();
        walker.SetPosition(Vec3(from));
        if (drawn) walker.DrawAside(*drawn);
        walker.StepTo(to, {});
        return true;
    }

    /// Sets the one walking off from `from` to `to`, and the other standing in its way, and follows the walk frame by
    /// frame, as `ExpectDrawnSoundly` checks it. Counts the frames it is drawn aside, or the test would show nothing.
    int Walk(CharacterView& walker, CharacterView& standing, Vec2 from, Vec2 to, Vec2 stander) {
        standing.SetPosition(Vec3(stander));
        walker.SetPosition(Vec3(from));
        walker.MoveTo(to, {});
        return FollowSoundly(walker, 180);
    }

    /// Follows `walker` frame by frame, for up to `frames` while it walks, as `ExpectDrawnSoundly` checks it, from
    /// where it is drawn now: it may still be coming back from the last walk's step. Answers the frames it is drawn
    /// aside.
    int FollowSoundly(const CharacterView& walker, int frames) {
        Vec2 wasAside = walker.DrawnAside();
        int asideFrames = 0;
        for (int frame = 0; frame < frames && walker.IsMoving(); ++frame) {
            game().Step();
            wasAside = ExpectDrawnSoundly(walker, wasAside);
            asideFrames += wasAside != Vec2{};
        }
        return asideFrames;
    }

    /// After a frame, that `walker`, drawn `wasAside` of its way the frame before, is not drawn in a wall that its way
    /// is out of, nor more than half in sight with its feet under a building's picture, and while in sight steps aside
    /// and back at a unit a second. Answers where it is drawn aside now.
    static Vec2 ExpectDrawnSoundly(const CharacterView& walker, Vec2 wasAside) {
        const DrawnGrounds grounds;
        const Vec2 way = walker.node().position().xy(), aside = walker.DrawnAside(), feet = way + aside;
        EXPECT_FALSE(grounds.InWall(feet) && !grounds.InWall(way))
            << fmt::format("drawn in a wall at {:.2f},{:.2f}, its way at {:.2f},{:.2f}", feet.x, feet.y, way.x, way.y);
        EXPECT_FALSE(grounds.OutOfSight(feet) && walker.Shown() > 0.5f)
            << fmt::format("seen on the roof at {:.2f},{:.2f}, {:.0f}% shown", feet.x, feet.y, walker.Shown() * 100);
        EXPECT_TRUE(Distance(aside, wasAside) <= 1.f / 60 + 0.01f || walker.Shown() == 0)
            << fmt::format("at {:.3f},{:.3f} jumps from {:.3f},{:.3f} aside to {:.3f},{:.3f}, {:.0f}% shown", way.x,
                           way.y, wasAside.x, wasAside.y, aside.x, aside.y, walker.Shown() * 100);
        return aside;
    }

    /// Follows `walker` frame by frame while it walks, as `ExpectDrawnSoundly` checks it: whenever it fades, its feet
    /// as drawn go under a building's picture within a fade, or nothing would hide it while it fades.
    void FollowFadingOnlyAsItsFeetGoUnder(const CharacterView& walker) {
        constexpr size_t kFadeFrames = 12;
        Vec2 wasAside = walker.DrawnAside();
        std::vector<std::pair<Vec2, float>> frames; // Its feet as drawn, and how far it is shown.
        for (int frame = 0; frame < 150 && walker.IsMoving(); ++frame) {
            game().Step();
            wasAside = ExpectDrawnSoundly(walker, wasAside);
            frames.emplace_back(walker.Body()->position().xy(), walker.Shown());
        }
        const DrawnGrounds grounds;
        for (size_t i = 1; i + kFadeFrames < frames.size(); ++i) {
            if (frames[i].second >= frames[i - 1].second) continue;
            const bool hidden = std::any_of(frames.begin() + static_cast<ptrdiff_t>(i),
                                            frames.begin() + static_cast<ptrdiff_t>(i + kFadeFrames),
                                            [&](const auto& each) { return grounds.OutOfSight(each.first); });
            EXPECT_TRUE(hidden) << fmt::format("fades at {:.2f},{:.2f}, {:.0f}% shown, its feet in sight for a fade",
                                               frames[i].first.x, frames[i].first.y, frames[i].second * 100);
            if (!hidden) break;
        }
    }

    bool WaitUntilStrolling(CharacterView& view, int id) {
        for (double waited = 0; waited < 60; waited += 1.f / 60) {
            if (controller(id).CurState() == CharacterStateID::Wander && view.IsMoving()) return true;
            game().Step();
        }
        return false;
    }

    /// Three who walk where they are sent, one up the east stair and two down it, whose aims across their ways are
    /// watched. The stair's foot and head are where the walk map marks them.
    struct ThreeOnTheEastStair {
        struct Sent {
            Vec2 from, to;
        };

        explicit ThreeOnTheEastStair(Steering& test) : test(test) {
            for (int i = 0; i < 3; ++i) {
                const int id = Enrol()->id;
                walkers.push_back(controller(id).characterView().get());
                EXPECT_TRUE(test.WaitUntilStrolling(*walkers.back(), id));
                walkers.back()->StepTo(walkers.back()->node().position().xy(), {});
            }
        }

        /// Sends each from where to where `sent` says, the walks setting off at frame `turn` of the turn in which
        /// walkers look for their side, and watches their aims for `seconds`.
        void Walk(const std::array<Sent, 3>& sent, int64_t turn, int seconds, const std::string& what) {
            test.game().Wait(0.5);
            // Walkers look for their side in turn, every fourth frame: each walk sets off at another point.
            while (Time::frameCount() % 4 != turn) test.game().Step();
            for (size_t i = 0; i < walkers.size(); ++i) walkers[i]->SetPosition(Vec3(sent[i].from));
            for (size_t i = 0; i < walkers.size(); ++i) walkers[i]->StepTo(sent[i].to, {});
            for (size_t i = 0; i < walkers.size(); ++i) {
                walkers[i]->DrawAside({});
                aims[i].Walk(fmt::format("{} of three, {}", i + 1, what));
            }
            for (int frame = 0; frame < 60 * seconds; ++frame) {
                test.game().Step();
                for (size_t i = 0; i < walkers.size(); ++i)
                    if (walkers[i]->IsMoving()) aims[i].Look(*walkers[i], frame);
            }
        }

        void ExpectNoneSwings() const {
            for (const AimsAcross& each : aims) {
                EXPECT_GT(each.aimedAside, 60);
                EXPECT_THAT(each.swings, testing::IsEmpty());
            }
        }

        Steering& test;
        std::vector<CharacterView*> walkers;
        std::array<AimsAcross, 3> aims;
        const Vec2 foot{5.267f, -3.78f}, head{6.253f, -1.95f}, climb = (head - foot).Normalized(),
                                                               right{climb.y, -climb.x};
        /// From below the stair's foot, and from beside it.
        const std::array<Vec2, 2> climbsFrom{foot - climb * 1.5f, foot + Vec2{-0.9f, -1}};
    };

    struct TwoOnAStair {
        CharacterView& climber;
        CharacterView& descender;
    };

    /// Two who walk only where they are sent: each is taken off its stroll, so that no idle time ends and sends it
    /// elsewhere while it climbs.
    TwoOnAStair TakenOffTheirStrolls() {
        const int up = Enrol()->id, down = Enrol()->id;
        const TwoOnAStair two{*controller(up).characterView(), *controller(down).characterView()};
        for (const auto& [view, id] : {std::pair{&two.climber, up}, {&two.descender, down}}) {
            EXPECT_TRUE(WaitUntilStrolling(*view, id));
            view->StepTo(view->node().position().xy(), {});
        }
        return two;
    }

    /// Sets one walking up past the bulletin board's west end, drawn `aside` toward the board, with nobody near, each
    /// `before` short of where the band in which it would be drawn in the board's wall comes to its side, at each frame
    /// of its turn to look, and follows it as it steps back onto its way. Answers the frames it is drawn aside.
    int StepBackPastTheBoardsWestEnd(std::initializer_list<float> befores, std::initializer_list<float> asides) {
        const int walks = Enrol()->id;
        CharacterView& walker = *controller(walks).characterView();
        const Vec2 from{1.3f, 0.78f}, to{1.756f, 1.782f}, right{0.91f, -0.415f};
        const Vec2 along = (to - from).Normalized();
        int asideFrames = 0;
        for (const float before : befores)
            for (const float aside : asides)
                for (const int64_t turn : {0, 1, 2, 3}) {
                    SCOPED_TRACE(fmt::format("drawn {} aside, {} before the band, at frame {} of the turn", aside,
                                             before, turn));
                    EXPECT_TRUE(WaitUntilIdle(walker, walks));
                    walker.StopAllRoutines();
                    while (Time::frameCount() % 4 != turn) game().Step();
                    walker.SetPosition(Vec3(from)), walker.DrawAside({});
                    walker.StepTo(to, {});
                    const float until = Dot(Vec2{1.684f, 1.623f} - from, along) - before;
                    while (Dot(walker.node().position().xy() - from, along) < until) game().Step();
                    walker.DrawAside(right * aside);
                    asideFrames += FollowSoundly(walker, 120);
                }
        return asideFrames;
    }

    /// Sets one walking along the back of the bulletin board under its tip mark, east and west, running too where
    /// `paces` holds true, each of `ys` up and drawn each of `drawns` toward the board's front, at each frame `turns`
    /// of its turn to look (or as it comes, at -1), and follows it: it turns its fade no sooner than a fade after the
    /// last turn.
    void PassBehindTheBoardUnderItsMark(std::initializer_list<float> ys, std::initializer_list<float> drawns,
                                        std::initializer_list<bool> paces, std::initializer_list<int64_t> turns) {
        Build(FacilityType::BulletinBoard);
        managers().facilityMgr()->GetFacilityController(FacilityType::BulletinBoard)->RefreshExclamatoryMark(true);
        const int walks = Enrol()->id;
        CharacterView& walker = *controller(walks).characterView();
        for (const bool runs : paces)
            for (const float y : ys)
                for (const float drawn : drawns)
                    for (const bool east : {true, false})
                        for (const int64_t turn : turns) {
                            const Vec2 from{east ? 2.2f : 3.6f, y}, to{east ? 3.6f : 2.2f, y};
                            SCOPED_TRACE(fmt::format(
                                "from {},{} to {},{}, drawn {} toward the board, {}, at frame {} of the turn", from.x,
                                from.y, to.x, to.y, drawn, runs ? "running" : "walking", turn));
                            ASSERT_TRUE(WaitUntilIdle(walker, walks));
                            walker.StopAllRoutines();
                            while (turn >= 0 && Time::frameCount() % 4 != turn) game().Step();
                            walker.SetPosition(Vec3(from)), walker.DrawAside({0, -drawn});
                            runs ? walker.RunTo(to, {}) : walker.StepTo(to, {});
                            FollowTurningItsFadeAFadeApart(walker, 120);
                        }
    }

    /// Follows `walker` frame by frame, for up to `frames` while it walks, as `ExpectDrawnSoundly` checks it: it turns
    /// its fade no sooner than a fade after the last turn, or it is seen to flicker. Answers how far it comes back into
    /// sight at the most once it has been wholly out of it, if it has been.
    std::optional<float> FollowTurningItsFadeAFadeApart(const CharacterView& walker, int frames) {
        constexpr int kFadeFrames = 12;
        Vec2 wasAside = walker.DrawnAside();
        float was = walker.Shown();
        std::optional<float> back;
        int fading = 0, turned = -kFadeFrames - 1;
        for (int frame = 0; frame < frames && walker.IsMoving(); ++frame) {
            game().Step();
            wasAside = ExpectDrawnSoundly(walker, wasAside);
            const float shown = walker.Shown();
            const int now = shown > was ? 1 : shown < was ? -1 : fading;
            if (fading != 0 && now != fading) {
                const Vec2 feet = walker.Body()->position().xy();
                EXPECT_GT(frame - turned, kFadeFrames)
                    << fmt::format("at {:.2f},{:.2f} turns its fade at {:.0f}% shown, {} frames after the last", feet.x,
                                   feet.y, shown * 100, frame - turned);
                turned = frame;
            }
            fading = now, was = shown;
            if (back || shown == 0) back = std::max(back.value_or(0), shown);
        }
        return back;
    }

    /// Sets one walking, or running, up behind the bulletin board from its west end toward the woodpile, and back down,
    /// each `up` from where its way crosses the tip of the board's roof, and follows it: it stays wholly in sight.
    void CrossTheTipOfTheBoardsRoof(std::initializer_list<float> ups, bool runs) {
        const int walks = Enrol()->id;
        CharacterView& walker = *controller(walks).characterView();
        for (const float up : ups)
            for (const bool climbs : {true, false}) {
                const Vec2 low{1.2f, 2.88f + up}, high{2.6f, 3.28f + up};
                const Vec2 from = climbs ? low : high, to = climbs ? high : low;
                SCOPED_TRACE(fmt::format("from {:.3f},{:.3f} to {:.3f},{:.3f}", from.x, from.y, to.x, to.y));
                ASSERT_TRUE(WaitUntilIdle(walker, walks));
                walker.StopAllRoutines();
                walker.SetPosition(Vec3(from)), walker.DrawAside({});
                runs ? walker.RunTo(to, {}) : walker.StepTo(to, {});
                int underOnItsWay = 0;
                float least = 1;
                Vec2 wasAside{};
                for (int frame = 0; frame < 120 && walker.IsMoving(); ++frame) {
                    game().Step();
                    wasAside = ExpectDrawnSoundly(walker, wasAside);
                    underOnItsWay += DrawnGrounds().OutOfSight(walker.node().position().xy());
                    least = std::min(least, walker.Shown());
                }
                // Less than a fifth of a second, the time it takes to fade.
                ASSERT_THAT(underOnItsWay, testing::AllOf(testing::Gt(0), testing::Lt(12)));
                EXPECT_EQ(least, 1) << fmt::format("{:.0f}% shown at the least, its way under the roof for {} frames",
                                                   least * 100, underOnItsWay);
            }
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
    int asideFrames = 0;
    for (const auto& [from, stander] : {std::pair{Vec2{12.2f, -5.7f}, Vec2{10.3f, -4.8f}},
                                        {{12.2f, -5.7f}, {10.5f, -4.9f}},
                                        {{12.2f, -5.7f}, {10.1f, -4.75f}},
                                        {{12.f, -5.9f}, {10.3f, -4.8f}},
                                        {{12.f, -5.9f}, {10.1f, -4.75f}}}) {
        SCOPED_TRACE(fmt::format("from {},{}, by one at {},{}", from.x, from.y, stander.x, stander.y));
        ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(standing, stands));
        asideFrames += Walk(walker, standing, from, to, stander);
    }
    EXPECT_GT(asideFrames, 100);
}

TEST_F(Steering, OneThatStepsAsideBehindTheBulletinBoardCrossesNoWallOnItsWayOutOrBack) {
    // Just behind the board, one who steps aside toward the front steps across the band where it would be drawn in
    // front of the board while standing behind it, though where the step ends is clear.
    const int walks = Enrol()->id, stands = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& standing = *controller(stands).characterView();
    int asideFrames = 0;
    // Either way along the board, by one who stands on the way or a little in front of it.
    for (const auto& [from, to, stander] : {std::tuple{Vec2{0.8f, 1.78f}, Vec2{4.f, 1.78f}, Vec2{2.2f, 1.68f}},
                                            {{0.8f, 1.86f}, {4.f, 1.86f}, {2.2f, 1.86f}},
                                            {{4.f, 1.9f}, {0.8f, 1.9f}, {1.8f, 1.9f}}}) {
        SCOPED_TRACE(
            fmt::format("from {},{} to {},{}, by one at {},{}", from.x, from.y, to.x, to.y, stander.x, stander.y));
        ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(standing, stands));
        asideFrames += Walk(walker, standing, from, to, stander);
    }
    EXPECT_GT(asideFrames, 100);
}

TEST_F(Steering, OneThatStepsAsideBelowTheBulletinBoardWhereEveryStepBackCrossesItsWallComesBackAtAWalk) {
    // West and a little up below the board, one who steps aside toward it from another who comes east comes near the
    // band where it would be drawn in the board's wall, and at some frames of its turn to look, every step, back onto
    // its way too, crosses the band. It holds short of the band until its step is clear, and is not drawn back on its
    // way at once.
    const int walks = Enrol()->id, meets = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& other = *controller(meets).characterView();
    const Vec2 from{3.04f, 0.864f}, to{1.18f, 1.59f};
    int asideFrames = 0;
    for (const float y : {1.05f, 1.08f, 1.11f, 1.14f})
        for (const float x : {-0.03f, 0.f, 0.03f})
            for (const int64_t turn : {0, 1, 2, 3}) {
                SCOPED_TRACE(fmt::format("the other from {},{}, at frame {} of the turn", x, y, turn));
                ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(other, meets));
                walker.StopAllRoutines(), other.StopAllRoutines();
                while (Time::frameCount() % 4 != turn) game().Step();
                walker.SetPosition(Vec3(from)), walker.DrawAside({});
                other.SetPosition(Vec3(Vec2{x, y})), other.DrawAside({});
                walker.StepTo(to, {}), other.StepTo({3.5f, y - 0.03f}, {});
                asideFrames += FollowSoundly(walker, 120);
            }
    EXPECT_GT(asideFrames, 100);
}

TEST_F(Steering, OneStepsBackOntoItsWayPastTheBulletinBoardsWestEndWhereItsWallSweepsAcrossItsSideStepAtAWalk) {
    // Up past the board's west end, drawn a third of a unit aside toward the board with nobody near: every step, out or
    // back, runs into the band where it would be drawn in the board's wall. The band sweeps out across its side within
    // a frame, over where it is drawn and over its step back too. It steps round the band at its side-step's pace, and
    // is not drawn back on its way at once.
    EXPECT_GT(StepBackPastTheBoardsWestEnd({0.05f, 0.1f}, {0.3f, 0.32f, 0.34f, 0.36f, 0.38f, 0.4f, 0.42f}), 100);
}

TEST_F(Steering, OneStepsBackOntoItsWayPastTheBulletinBoardsWestEndFromAsFarAsItStepsAside) {
    // As above, drawn farther aside, up to as far as a walker steps aside, and nearer the band, which is deeper there
    // than its walk and its side-step cover in a frame: nothing a side-step round where it is drawn is clear.
    EXPECT_GT(StepBackPastTheBoardsWestEnd({0.f, 0.02f, 0.05f}, {0.44f, 0.46f, 0.48f, 0.5f}), 100);
}

TEST_F(Steering, OneThatStepsBackOntoItsWayWhereItBendsByTheEastPracticeFieldIsNotDrawnOnItAtOnce) {
    // West toward the field's east corner, where the way bends to run along below the field, stepping back onto its way
    // from its right, where the field's picture reaches over the ground: a step back that would bring its feet under
    // the picture sooner than it can fade waits while it fades. Past the corner, a band where it would be drawn in
    // front of the field while walking below it lies within a step of its way, and a step back taken only after that
    // wait comes to it before it is back: it would be drawn on its way at once. The walk sets off farther east, so
    // that its way bends by the corner, and it is drawn at its side from a little before it.
    Build(FacilityType::PracticeFieldEast, 6), Build(FacilityType::Lobby, 8);
    // The field's tip mark, which it would step away from, is not up.
    FacilityController& field = *managers().facilityMgr()->GetFacilityController(FacilityType::PracticeFieldEast);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    const Vec2 bend{4.616f, -0.5f}, slope{1, 0.081f};
    int asideFrames = 0;
    for (const float from : {5.36f, 5.37f, 5.38f, 5.39f, 5.4f, 5.41f, 5.42f, 5.43f, 5.44f, 5.45f, 5.46f})
        for (const int64_t turn : {0, 1, 2, 3}) {
            SCOPED_TRACE(fmt::format("from {} along, at frame {} of the turn", from, turn));
            ASSERT_TRUE(WaitUntilIdle(walker, walks));
            walker.StopAllRoutines();
            // Walkers look for their side in turn, every fourth frame: each walk sets off at another point of the turn.
            while (Time::frameCount() % 4 != turn) game().Step();
            walker.SetPosition(Vec3(bend + slope * (5.8f - bend.x)));
            walker.StepTo({3.2f, -0.5f}, {});
            while (walker.node().position().x > from) game().Step();
            walker.DrawAside({-0.041f, 0.498f});
            Vec2 wasAside = walker.DrawnAside();
            for (int frame = 0; frame < 120 && walker.IsMoving(); ++frame) {
                field.RefreshExclamatoryMark(false);
                game().Step();
                wasAside = ExpectDrawnSoundly(walker, wasAside);
                asideFrames += wasAside != Vec2{};
            }
        }
    EXPECT_GT(asideFrames, 400);
}

TEST_F(Steering, OneThatPassesBehindTheBulletinBoardUnderItsMarkKeepsToOneSide) {
    // Just behind the board its tip mark comes over the face whichever way the walker steps, each side-step a little
    // before or after the next, and every one is covered about as much as the next. It keeps to the side it steps to:
    // an aim that swings across its way and back is seen as a walk that bends one way and then the other.
    Build(FacilityType::BulletinBoard);
    managers().facilityMgr()->GetFacilityController(FacilityType::BulletinBoard)->RefreshExclamatoryMark(true);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    AimsAcross aims;
    // Along the back of the board, either way, a little higher or lower and more or less aslant, and down past its
    // east end.
    for (const auto& [from, to] : {std::pair{Vec2{1.9f, 1.95f}, Vec2{4.6f, 1.55f}},
                                   {{2.f, 1.85f}, {4.6f, 1.7f}},
                                   {{2.5f, 2.04f}, {4.6f, 1.6f}},
                                   {{2.5f, 1.92f}, {4.5f, 1.4f}},
                                   {{4.6f, 1.55f}, {1.9f, 1.95f}},
                                   {{4.6f, 1.65f}, {2.f, 1.8f}},
                                   {{4.6f, 1.48f}, {1.9f, 1.84f}},
                                   {{4.6f, 1.76f}, {2.f, 2.22f}},
                                   {{4.2f, 3.1f}, {4.7f, 1.3f}}}) {
        ASSERT_TRUE(SetsOff(walker, walks, from, to));
        aims.Walk(fmt::format("from {},{} to {},{}", from.x, from.y, to.x, to.y));
        for (int frame = 0; frame < 240 && walker.IsMoving(); ++frame) {
            game().Step();
            aims.Look(walker, frame);
        }
    }
    EXPECT_GT(aims.aimedAside, 60);
    EXPECT_THAT(aims.swings, testing::IsEmpty());
}

TEST_F(Steering, TheBulletinBoardsMarkIsFaintOnlyWhileAFaceInSightIsNearIt) {
    // Along the back of the board, just behind its lower rail, as walkers go between the plaza and the woodpile: the
    // feet go in and out behind the board, and the walker fades out and back, its face under the roof and near the
    // mark. The mark goes faint before a face in sight comes under it; a face out of sight, or all but faded out, it
    // does not cover, and faint over nothing it would look pale for no reason.
    Build(FacilityType::BulletinBoard);
    FacilityController& facility = *managers().facilityMgr()->GetFacilityController(FacilityType::BulletinBoard);
    facility.RefreshExclamatoryMark(true);
    const FacilityView& board = *facility.view();
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    // The frames that a faint mark takes to come back wholly, and that a mark takes to go half faint.
    constexpr int kToBrighten = 10, kToGoFaint = 6;
    int hiddenNearIt = 0;
    for (const auto& [from, to] : {std::pair{Vec2{3.3f, 1.69f}, Vec2{2.f, 1.8f}},
                                   {{3.3f, 1.72f}, {2.f, 1.82f}},
                                   {{3.3f, 1.66f}, {2.f, 1.72f}},
                                   {{2.f, 1.8f}, {3.3f, 1.69f}},
                                   {{2.f, 1.76f}, {3.3f, 1.64f}},
                                   {{2.f, 1.72f}, {3.3f, 1.66f}},
                                   {{2.f, 1.82f}, {3.3f, 1.72f}},
                                   {{2.f, 1.70f}, {3.3f, 1.62f}}}) {
        SCOPED_TRACE(fmt::format("from {:.2f},{:.2f} to {:.2f},{:.2f}", from.x, from.y, to.x, to.y));
        ASSERT_TRUE(SetsOff(walker, walks, from, to, Vec2{}));
        // Where it stood as the last walk ended, it may have been seen by the mark: the mark is given its time to
        // brighten from where the walker is set down, as one that fades at once leaves nobody near it. Set down with
        // its face under the mark in full, where no walker comes in play, it may stay in sight as it steps out from
        // under the board's picture: the mark is given its time to go faint.
        int seenNearIt = board.TipOpacity() < 1 ? 0 : -kToBrighten;
        for (int frame = 0; frame < 240 && walker.IsMoving(); ++frame) {
            game().Step();
            const std::optional<Rect> mark = board.ShownTipBounds();
            ASSERT_TRUE(mark);
            const Rect face = FaceAt(walker.Body()->position().xy());
            const std::string seen =
                fmt::format("the mark {:.0f}% opaque at frame {}, the walker {:.0f}% shown at {:.2f},{:.2f}",
                            board.TipOpacity() * 100, frame, walker.Shown() * 100, walker.Body()->position().x,
                            walker.Body()->position().y);
            if (frame >= kToGoFaint && walker.Shown() == 1 && face.Overlaps(*mark))
                EXPECT_LE(board.TipOpacity(), 0.5f) << seen;
            if (!face.Overlaps(mark->Expanded(kNearAMark))) continue;
            if (walker.Shown() >= 0.5f) seenNearIt = frame;
            if (frame - seenNearIt <= kToBrighten) continue;
            ++hiddenNearIt;
            EXPECT_EQ(board.TipOpacity(), 1) << seen;
        }
    }
    // Which walks fade near the mark turns on the frames at which the walker looks for its side.
    EXPECT_GT(hiddenNearIt, 10);
}

TEST_F(Steering, OneWhoMeetsTwoComingDownTheEastStairSideBySideKeepsToOneSide) {
    // It comes up from below the stair's foot, or from beside it, and turns onto the stair as the two come down it a
    // little apart, from the terrace a little farther above each time: either side of its way is about as clear as the
    // other, and it would aim to one side at one look and to the other at the next. Each keeps to the side it steps to.
    ThreeOnTheEastStair three(*this);
    for (const Vec2 from : three.climbsFrom)
        for (const float apart : {0.3f, 0.5f, 0.7f})
            for (const float farther : {0.f, 0.2f, 0.4f})
                for (const int64_t turn : {0, 1, 2, 3}) {
                    const Vec2 head = three.head, foot = three.foot, climb = three.climb, right = three.right;
                    three.Walk({{{from, head + climb * 1.5f},
                                 {head + climb * (0.5f + farther) + right * (apart / 2),
                                  foot - climb * 1.5f + right * (apart / 2)},
                                 {head + climb * (0.7f + farther) - right * (apart / 2),
                                  foot - climb * 1.5f - right * (apart / 2)}}},
                               turn, 6,
                               fmt::format("up from {:.2f},{:.2f}, {} apart, {} farther, at frame {} of the turn",
                                           from.x, from.y, apart, farther, turn));
                }
    three.ExpectNoneSwings();
}

TEST_F(Steering, OneWhoMeetsTwoComingDownTheEastStairOneAfterTheOtherKeepsToOneSide) {
    // It comes up from below the stair's foot as two come down in a file, the first near the foot, the second a little
    // farther up and a little to one side: it steps round the first, which steps round it too, and then meets the
    // second. Each sees one coming at it where its step aside takes it: seen where it is drawn, the first and the
    // climber would each step to the side the other steps to, and then both back. Nor does the second, behind the
    // first, swing its aim with the first's steps out and back.
    ThreeOnTheEastStair three(*this);
    for (const Vec2 from : three.climbsFrom)
        for (const float firstAt : {0.3f, 0.8f})
            for (const float behind : {0.8f, 1.2f, 1.6f})
                for (const float apart : {-0.3f, 0.f, 0.3f})
                    for (const int64_t turn : {0, 1, 2, 3}) {
                        const Vec2 head = three.head, foot = three.foot, climb = three.climb, right = three.right;
                        three.Walk(
                            {{{from, head + climb * 1.5f},
                              {foot + climb * firstAt, foot - climb * 2.f},
                              {foot + climb * (firstAt + behind) + right * apart, foot - climb * 2.f + right * apart}}},
                            turn, 5,
                            fmt::format("up from {:.2f},{:.2f}, the first {} up, the second {} behind and {} "
                                        "across, at frame {} of the turn",
                                        from.x, from.y, firstAt, behind, apart, turn));
                    }
    three.ExpectNoneSwings();
}

TEST_F(Steering, OneThatStepsAsideByARoofsEdgeFadesOnlyWhereItsFeetGoUnderIt) {
    // Up past the kitchen's east end and on behind it, a little east of where its roof hides the ground behind it, by
    // one standing a little east of the way: the walker steps aside west, toward the roof, which its way only passes.
    // Held there, its feet would go under the roof further on; should it fade for that and then step back, a player
    // sees it go faint in the open and come back.
    Build(FacilityType::Kitchen, 3);
    const int walks = Enrol()->id, stands = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& standing = *controller(stands).characterView();
    int asideFrames = 0;
    for (const auto& [x, stander] : {std::pair{10.9f, Vec2{11.1f, -5.7f}},
                                     {10.9f, {11.2f, -5.5f}},
                                     {11.f, {11.2f, -5.7f}},
                                     {11.f, {11.3f, -5.5f}},
                                     {11.1f, {11.3f, -5.5f}}}) {
        SCOPED_TRACE(fmt::format("up from {},-6.5, by one at {},{}", x, stander.x, stander.y));
        ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(standing, stands));
        walker.StopAllRoutines(), standing.StopAllRoutines();
        standing.SetPosition(Vec3(stander));
        walker.SetPosition(Vec3(x, -6.5f, 0));
        walker.StepTo({x, -4.5f}, {});
        // Until it has stood a little, in which it comes back into sight.
        bool faded = false, wentUnder = false;
        for (int frame = 0, stood = 0; frame < 300 && stood < 30; ++frame) {
            game().Step();
            stood += !walker.IsMoving();
            asideFrames += walker.DrawnAside().x < 0;
            const Vec2 feet = walker.Body()->position().xy();
            const bool under = DrawnGrounds().OutOfSight(feet);
            EXPECT_FALSE(under && walker.Shown() > 0) << fmt::format("seen on the roof at {:.2f},{:.2f}, {:.0f}% shown",
                                                                     feet.x, feet.y, walker.Shown() * 100);
            faded = faded || walker.Shown() < 1, wentUnder = wentUnder || under;
        }
        EXPECT_EQ(walker.Shown(), 1);
        EXPECT_FALSE(faded && !wentUnder) << "faded and came back, its feet never under the roof";
    }
    EXPECT_GT(asideFrames, 100);
}

TEST_F(Steering, OneWhoseWayPassesUnderTheTipOfTheBulletinBoardsRoofForAMomentStaysInSight) {
    // Up behind the board from its west end toward the woodpile, or back down, across the tip of the board's roof: the
    // way passes under the tip for a few frames only. Faded out for them and back in, the walker would be seen as a
    // ghost before the tree for longer than its feet are under the roof; it steps aside off the tip instead.
    CrossTheTipOfTheBoardsRoof({-0.03f, -0.015f, 0.f, 0.015f}, false);
}

TEST_F(Steering, OneWhoRunsUnderTheTipOfTheBulletinBoardsRoofForAMomentStaysInSight) {
    // As above, at a run, and a little lower too: the roof comes within a fade of it before its step off the tip is
    // done, and held where it is drawn then, its feet would go under.
    CrossTheTipOfTheBoardsRoof({-0.06f, -0.045f, -0.03f, -0.025f, -0.015f, 0.f, 0.015f}, true);
}

TEST_F(Steering, OneWhoseWayPassesUnderTheTipOfTheBulletinBoardsRoofALittleLowerForAMomentStaysInSight) {
    // As above, a little lower, where the way is under the tip for more frames, though still fewer than a fade takes,
    // and twice: at the look before it would fade for the first, it does not yet see itself come out from under the
    // second.
    CrossTheTipOfTheBoardsRoof({-0.115f, -0.125f, -0.13f}, false);
}

TEST_F(Steering, OneWhoRunsUnderTheTipOfTheBulletinBoardsRoofALittleLowerForAMomentStaysInSight) {
    // As above, at a run: the roof comes within a fade of it before its first look along its way.
    CrossTheTipOfTheBoardsRoof({-0.115f, -0.12f, -0.13f, -0.14f, -0.15f}, true);
}

TEST_F(Steering, OneThatStepsAsideBehindTheBulletinBoardUnderItsMarkDoesNotFlickerInAndOutOfSight) {
    // Along the back of the board, where its picture hides the way, with the board's tip mark over the face: the walker
    // steps aside toward the board's front, where its feet show below the picture, short of the band where it would be
    // drawn in the board's wall. A step far enough to clear its face of the mark crosses that band, at one look or
    // only after the next. Faded out for such a step at one look and back in for a nearer one at the next, it would be
    // seen to flicker, its head above the board's roof and its feet below it.
    PassBehindTheBoardUnderItsMark({1.7f, 1.75f}, {0.1f, 0.15f, 0.2f}, {false}, {-1});
}

TEST_F(Steering, OneThatStepsAsideBehindTheBulletinBoardUnderItsMarkDoesNotFlickerAtAnyFrameOfItsLookOrAtARun) {
    // As above, a little nearer the board's back rail too, at each frame of its turn to look, walking and running. It
    // keeps its aim until it looks again, and its fade looks a fifth of a second ahead at each frame until then: a step
    // that would bring its feet into the band only a frame or two past the end of what it looks along at one look would
    // turn its fade at the next frame, and one that comes back in for a step clear only that long would turn back out.
    PassBehindTheBoardUnderItsMark({1.72f, 1.74f, 1.75f}, {0.f, 0.1f, 0.2f}, {false, true}, {0, 1, 2, 3});
}

TEST_F(Steering, OneThatStepsAsideBehindTheBulletinBoardNearerItsBackRailDoesNotFlickerPastItsWestEnd) {
    // As above, nearer the board's back rail still: past the board's west end, the ground where its feet show between
    // the board's foot and its picture narrows to a wedge a side-step or less across, and the step that keeps them
    // there changes as it walks on. One that has begun to fade comes back only for a step that keeps its feet in sight
    // for a fade after it is back, walking and running: back halfway for less, it would go again at once.
    PassBehindTheBoardUnderItsMark({1.76f, 1.78f}, {0.05f, 0.1f, 0.15f, 0.2f}, {false, true}, {0, 1, 2, 3});
}

TEST_F(Steering, OneWhoseWayComesOutBetweenTwoBuildingsForLessThanAFadeAfterItIsBackDoesNotFlicker) {
    // West from behind the warehouse to behind the patrol room, and back east, and up from behind the east practice
    // field round the bulletin board's east end to behind the board: between the two, its feet are in the open for less
    // than it takes to come back into sight and stay so for a fade and a look. Back partway and out again, it would be
    // seen to flicker there; it stays out of sight across the gap. A little lower behind the warehouse the gap is
    // wider, and it comes wholly back.
    for (const FacilityType type : {FacilityType::Warehouse, FacilityType::PatrolRoom, FacilityType::PracticeFieldEast})
        Build(type, FacilityMgr::GetFacilityMaxLevel(type));
    Build(FacilityType::BulletinBoard);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    for (const auto& [from, to, comesBack] : {std::tuple{Vec2{3.f, -4.f}, Vec2{-0.5f, -4.f}, false},
                                              {{3.f, -4.2f}, {-0.5f, -4.2f}, false},
                                              {{-0.5f, -4.2f}, {3.f, -4.2f}, false},
                                              {{2.5f, 0.8f}, {2.5f, 2.3f}, false},
                                              {{3.f, -4.4f}, {-0.5f, -4.4f}, true}})
        for (const int64_t turn : {0, 1, 2, 3}) {
            SCOPED_TRACE(fmt::format("from {},{} to {},{}, at frame {} of the turn", from.x, from.y, to.x, to.y, turn));
            ASSERT_TRUE(SetsOffHeldAside(walker, walks, from, to, 0, turn, false));
            const std::optional<float> back = FollowTurningItsFadeAFadeApart(walker, 240);
            ASSERT_TRUE(back) << "never out of sight behind the first";
            EXPECT_EQ(*back, comesBack ? 1 : 0) << fmt::format("back {:.0f}% in sight", *back * 100);
        }
}

TEST_F(Steering, OneWhoseWayTurnsInTheGapBetweenTwoBuildingsDoesNotFlicker) {
    // East from behind the second west living room, past the pole at its east end, where its way turns down toward the
    // back of the east practice field: its feet are in the open for less than it takes to come back into sight and stay
    // so for a fade and a look, and it stays out of sight across the gap, as it would walking straight on. Looked for
    // back along its heading once it has turned, the pole it has just come out from under lies nowhere near, and it
    // would come back partway and go again.
    const int walks = OneByTheSecondWestRoom();
    CharacterView& walker = *controller(walks).characterView();
    for (const auto& [from, bend, to] : {std::tuple{Vec2{0.31f, 0.75f}, Vec2{1.09f, 0.56f}, Vec2{1.47f, -0.2f}},
                                         {{0.31f, 0.72f}, {1.1f, 0.53f}, {1.5f, -0.22f}}})
        for (const int64_t turn : {0, 1, 2, 3}) {
            SCOPED_TRACE(fmt::format("from {},{} round {},{} to {},{}, at frame {} of the turn", from.x, from.y, bend.x,
                                     bend.y, to.x, to.y, turn));
            ASSERT_TRUE(SetsOffHeldAside(walker, walks, from, bend, 0, turn, false));
            walker.WalkOnTo(to, {});
            // Set off under the room's roof, it is out of sight there.
            walker.SetShown(0);
            const std::optional<float> back = FollowTurningItsFadeAFadeApart(walker, 120);
            EXPECT_EQ(back, 0) << fmt::format("back {:.0f}% in sight", back.value_or(1) * 100);
        }
}

TEST_F(Steering, OneWhoseWayTurnsInTheGapBetweenTwoBuildingsDoesNotFlickerAfterALongFrame) {
    // As above, with a frame as long as a stall may make one, about when its feet come out from under the room's roof:
    // they come out well before the frame ends, and it stays out of sight across the gap, as it does frame by frame.
    const int walks = OneByTheSecondWestRoom();
    CharacterView& walker = *controller(walks).characterView();
    const auto setsOff = [&] {
        if (!SetsOffHeldAside(walker, walks, {0.31f, 0.75f}, {1.09f, 0.56f}, 0, 0, false)) return false;
        walker.WalkOnTo({1.47f, -0.2f}, {});
        walker.SetShown(0);
        return true;
    };
    const auto feetHidden = [&] {
        return DrawnGrounds().OutOfSight(walker.Body()->position().xy() + walker.DrawnAside());
    };
    ASSERT_TRUE(setsOff());
    int out = 0;
    for (; walker.IsMoving() && feetHidden(); ++out) game().Step();
    ASSERT_TRUE(walker.IsMoving());
    for (const double stall : {0.2, 0.25, 0.3})
        for (const int before : {-1, 0, 1, 3}) {
            SCOPED_TRACE(fmt::format("a frame of {}s, {} frames before its feet come out", stall, before));
            ASSERT_TRUE(setsOff());
            for (int frame = 0; frame < out - before; ++frame) game().Step();
            game().Step(stall);
            // Followed across the gap, until its feet are hidden again.
            float back = 0;
            for (bool cameOut = false; walker.IsMoving() && !(cameOut && feetHidden()); game().Step())
                cameOut = cameOut || !feetHidden(), back = std::max(back, walker.Shown());
            EXPECT_EQ(back, 0) << fmt::format("back {:.0f}% in sight", back * 100);
        }
}

TEST_F(Steering, OneSteppingBackOntoItsWayRoundTheEastPracticeFieldsEastCornerFadesOnceAndIsOutOfSightOnlyByARoof) {
    // North-west to the field's east corner and round it north along the field's east end, drawn aside to the
    // south-east as it stepped before its way bent, and stepping back onto its way: where it is drawn, its feet come
    // to the thin tip of the picture's corner, and past the corner its way runs on in the open for a little more than a
    // fade before the picture hides it again. Faded for where it is drawn while it stepped on, it would slip past the
    // tip out of sight where nothing hides it, or come back partway and go again; it fades once, out of sight only as
    // near where its feet are hidden as a player would not see it in the open, and comes back once past the field.
    Build(FacilityType::PracticeFieldEast, 6);
    FacilityController& field = *managers().facilityMgr()->GetFacilityController(FacilityType::PracticeFieldEast);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    const Vec2 from{4.966f, -0.559f}, bend{4.628f, -0.266f}, to{4.435f, 0.918f}, drawn{0.865f, -0.502f};
    // Hidden within three tenths of a second of where it is out of sight, as the figures' checks look.
    constexpr size_t kNear = 18;
    for (const float aside : {0.33f, 0.35f, 0.37f, 0.385f, 0.4f})
        for (const float back : {0.f, 0.01f, 0.02f}) {
            SCOPED_TRACE(fmt::format("drawn {} aside, {} back", aside, back));
            ASSERT_TRUE(WaitUntilIdle(walker, walks));
            walker.StopAllRoutines();
            walker.SetPosition(Vec3(from + (from - bend).Normalized() * back));
            walker.DrawAside(drawn * aside), walker.AimAside({}), walker.SetShown(1);
            walker.StepTo(bend, {});
            walker.WalkOnTo(to, {});
            // Each frame, whether its feet as drawn are hidden, and how far it is shown.
            std::vector<std::pair<bool, float>> frames;
            Vec2 wasAside = walker.DrawnAside();
            while (walker.IsMoving()) {
                field.RefreshExclamatoryMark(false);
                game().Step();
                wasAside = ExpectDrawnSoundly(walker, wasAside);
                frames.emplace_back(DrawnGrounds().OutOfSight(walker.Body()->position().xy()), walker.Shown());
            }
            int turns = 0, fading = 0;
            for (size_t i = 0; i + 1 < frames.size(); ++i) {
                const float now = frames[i].second, next = frames[i + 1].second;
                const int way = next < now ? -1 : next > now ? 1 : fading;
                turns += fading != 0 && way != fading;
                fading = way;
                if (now > 0) continue;
                const auto near =
                    frames | std::views::drop(i >= kNear ? i - kNear : 0) | std::views::take(2 * kNear + 1);
                EXPECT_TRUE(std::ranges::any_of(near, &std::pair<bool, float>::first))
                    << fmt::format("out of sight where nothing hides it, {} frames on", i + 1);
            }
            EXPECT_EQ(turns, 1) << "fades out and back, or in again before it is out";
            EXPECT_EQ(std::ranges::min(frames | std::views::values), 0);
        }
}

TEST_F(Steering, OneDrawnAsideTowardTheBulletinBoardsFrontPastItsEastEndStaysInSightWhileNothingHidesItsFeet) {
    // West along the back of the board from the open east of it, drawn aside toward its front: a step on toward the
    // front comes to the band where it would be drawn in the board's wall, and on its way, behind the board, its feet
    // would be under the picture. It steps back toward its way before it comes to the band, and its feet stay in
    // sight, so that nothing hides it while it fades.
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    for (const float y : {1.6f, 1.7f, 1.8f})
        for (const float drawn : {0.2f, 0.3f}) {
            const Vec2 from{4.4f, y}, to{2.f, y};
            SCOPED_TRACE(
                fmt::format("from {},{} to {},{}, drawn {} toward the board", from.x, from.y, to.x, to.y, drawn));
            ASSERT_TRUE(SetsOff(walker, walks, from, to, Vec2{0, -drawn}));
            FollowFadingOnlyAsItsFeetGoUnder(walker);
        }
}

TEST_F(Steering, OneThatSetsOffAlongTheBackOfTheBulletinBoardShortOfItsPictureStaysInSightWhileItStepsOutFromUnderIt) {
    // Westward along the back of the board, setting off a little east of where its picture hides the way, with its tip
    // mark over the face: the walker steps aside toward the board's front, where its feet show below the picture, and
    // they never go under it. Walking or running, it is not seen to fade there and come back while nothing hides it,
    // as it would if it faded for where it is drawn partway through its step, or for a step on into the band of the
    // board's wall that it aims at only once it has begun to fade.
    Build(FacilityType::BulletinBoard);
    managers().facilityMgr()->GetFacilityController(FacilityType::BulletinBoard)->RefreshExclamatoryMark(true);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    for (const bool runs : {false, true})
        for (const float x : {3.4f, 3.5f, 3.6f})
            for (const float y : {1.74f, 1.78f, 1.82f})
                for (const int64_t turn : {0, 1, 2, 3}) {
                    SCOPED_TRACE(fmt::format("{} from {},{}, at frame {} of the turn", runs ? "running" : "walking", x,
                                             y, turn));
                    ASSERT_TRUE(SetsOffHeldAside(walker, walks, {x, y}, {2.2f, y}, 0, turn, runs));
                    FollowFadingOnlyAsItsFeetGoUnder(walker);
                }
}

TEST_F(Steering, OneThatWouldHaveToStepBackAcrossATipOfARoofBeforeAWallIsNeverSeenOnIt) {
    // Down past the east corner of the west living room, behind it, as another comes down from the east: the walker
    // steps aside west, toward the room. A tip of the eaves, narrower than a side-step, lies between that side and its
    // way, and held at its side it would soon come to the room's wall, which its way passes by: it would have to step
    // back across the tip. The other sets off a little farther along its way each time.
    Build(FacilityType::LivableRoomWest1, 6);
    Build(FacilityType::BulletinBoard);
    const int walks = Enrol()->id, passes = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& passer = *controller(passes).characterView();
    const Vec2 passersWay = Vec2{-0.91f, -0.42f}.Normalized();
    int asideFrames = 0;
    for (const float ahead : {0.03f, 0.06f, 0.09f, 0.12f}) {
        SCOPED_TRACE(fmt::format("the other {} farther on", ahead));
        ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(passer, passes));
        walker.StopAllRoutines(), passer.StopAllRoutines();
        // Walkers look for their side in turn, every fourth frame: each walk sets off at the same point of the turn.
        while (Time::frameCount() % 4 != 1) game().Step();
        walker.DrawAside({}), passer.DrawAside({});
        walker.SetPosition(Vec3(1.13f, 3.78f, 0)), passer.SetPosition(Vec3(Vec2{2.47f, 3.2f} + passersWay * ahead));
        walker.StepTo({0.83f, 2.82f}, {}), passer.StepTo({0, 2.07f}, {});
        for (int frame = 0; frame < 120 && walker.IsMoving(); ++frame) {
            game().Step();
            asideFrames += walker.DrawnAside().x < 0;
            const Vec2 feet = walker.Body()->position().xy();
            EXPECT_FALSE(DrawnGrounds().OutOfSight(feet) && walker.Shown() > 0) << fmt::format(
                "seen on the roof at {:.2f},{:.2f}, {:.0f}% shown", feet.x, feet.y, walker.Shown() * 100);
        }
    }
    EXPECT_GT(asideFrames, 60);
}

TEST_F(Steering, OneSentOffWhileItStepsOutOfAWayPastARoofIsNotSeenOnIt) {
    // An idler steps out of a walker's way down past the west corner of the patrol room, and its idle time ends while
    // it steps: it is sent off east. Halfway through its step its feet are a few frames' walk from where the roof hides
    // them, too few to fade in; where its step ends they are not.
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    int walked = 0;
    for (int level = 1; level <= FacilityMgr::GetFacilityMaxLevel(FacilityType::PatrolRoom); ++level) {
        SCOPED_TRACE(fmt::format("at level {}", level));
        Build(FacilityType::PatrolRoom, level);
        for (const float sentAt : {-4.4f, -4.5f, -4.6f}) {
            SCOPED_TRACE(fmt::format("sent off at {} down", sentAt));
            ASSERT_TRUE(WaitUntilIdle(walker, walks));
            walker.StopAllRoutines();
            walker.SetPosition({-1.81f, -4.12f, 0});
            walker.StepTo({-1.46f, -5.08f}, {});
            while (walker.IsMoving() && walker.node().position().y > sentAt) game().Step();
            walker.MoveTo({13.8f, -7.55f}, {});
            Vec2 wasAside = walker.DrawnAside();
            for (int frame = 0; frame < 120 && walker.IsMoving(); ++frame, ++walked) {
                game().Step();
                wasAside = ExpectDrawnSoundly(walker, wasAside);
            }
        }
    }
    EXPECT_GT(walked, 1000);
}

TEST_F(Steering, OneSetSomewhereNewWhileItStepsAndThenSentOnStepsThere) {
    // Set down elsewhere halfway through a step, it no longer steps; sent on from there in the same kind of walk, it
    // steps again, straight to the spot, and once there it has just stepped.
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    ASSERT_TRUE(WaitUntilIdle(walker, walks));
    walker.StopAllRoutines();
    walker.SetPosition({-1.81f, -4.12f, 0});
    walker.StepTo({-1.46f, -5.08f}, {});
    game().Step();
    walker.SetPosition({-1.6f, -4.6f, 0});
    EXPECT_FALSE(walker.Steps());
    walker.WalkOnTo({-1.2f, -5.2f}, {});
    EXPECT_TRUE(walker.Steps());
    for (int frame = 0; frame < 120 && walker.IsMoving(); ++frame) game().Step();
    ASSERT_FALSE(walker.IsMoving());
    EXPECT_NE(walker.JustStepped(), Vec2{});
}

TEST_F(Steering, OneThatPassesBehindTheGreatHallsBannerPoleStaysInSight) {
    // Just behind the pole at the hall's west corner, thinner than a figure's feet: the pole is drawn over them, and
    // the figure stays in sight. Farther up, the hall's wall hides the feet, and there it fades.
    Build(FacilityType::Lobby, 8);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    for (const auto& [from, to, fades] :
         {std::tuple{Vec2{4.3f, 2.41f}, Vec2{5.f, 2.41f}, false}, {{4.3f, 3.3f}, {5.f, 3.3f}, true}}) {
        SCOPED_TRACE(fmt::format("from {},{} to {},{}", from.x, from.y, to.x, to.y));
        ASSERT_TRUE(SetsOff(walker, walks, from, to));
        float least = 1;
        for (int frame = 0; frame < 120 && walker.IsMoving(); ++frame) {
            game().Step();
            least = std::min(least, walker.Shown());
        }
        EXPECT_EQ(least < 1, fades) << fmt::format("{:.0f}% shown at the least", least * 100);
    }
}

TEST_F(Steering, OneThatFadesBehindTheGreatHallGoesWhollyOutOfSightAndComesWhollyBack) {
    // Behind the hall's wall it fades out frame by frame in a fifth of a second, and back once it stands. At the end of
    // each fade it is drawn wholly out of sight, or wholly in it, not a hair off: a step aside that it may take once
    // out of sight would be seen.
    Build(FacilityType::Lobby, 8);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    ASSERT_TRUE(WaitUntilIdle(walker, walks));
    walker.StopAllRoutines();
    walker.SetPosition({4.3f, 3.3f, 0});
    walker.StepTo({5, 3.3f}, {});
    constexpr float kFrame = 1.f / 12; // Of a fade.
    int out = 0, back = 0;
    for (int frame = 0, stood = 0; frame < 300 && stood < 30; ++frame) {
        game().Step();
        stood += !walker.IsMoving();
        const float shown = walker.Shown();
        EXPECT_TRUE(shown == 0 || shown == 1 || (shown > kFrame / 2 && shown < 1 - kFrame / 2))
            << fmt::format("{:.9f} shown at frame {}", shown, frame);
        out += shown == 0, back += out > 0 && shown == 1;
    }
    EXPECT_GT(out, 0);
    EXPECT_GT(back, 0);
}

TEST_F(Steering, OneThatArrivesAsideJustShortOfAWallStaysWhereItIsDrawn) {
    // A walk that ends, drawn aside of its way, less than a frame's walk short of the lobby's west wall: a frame
    // farther it would be drawn in the wall, but it stops where its way ends, so it stays aside. The other stands far
    // off, out of its way.
    const int walks = Enrol()->id, stands = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& standing = *controller(stands).characterView();
    int asideFrames = 0;
    for (const float end : {4.775f, 4.78f, 4.785f}) {
        SCOPED_TRACE(fmt::format("to {},1.9", end));
        ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(standing, stands));
        walker.DrawAside({0, 0.3f});
        asideFrames += Walk(walker, standing, {end - 0.14f, 1.9f}, {end, 1.9f}, {0, 0});
    }
    EXPECT_GT(asideFrames, 10);
}

TEST_F(Steering, OneSlowedBehindAnotherByTheLobbysWestCornerStepsBackInTimeOnceLetGo) {
    // North-west past the lobby's west corner, stepping aside toward it round one who stands on its way, and slowed to
    // four fifths as behind one ahead, until pacing lets it go a fifth of a second later: it then walks on at its own
    // pace and comes to the lobby's wall sooner than it would have at the pace it looked ahead at. A side-step held
    // while it was slowed must still leave it time to step back before the wall, or it is drawn on its way at once.
    const int walks = Enrol()->id, stands = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& standing = *controller(stands).characterView();
    const Vec2 heading = Vec2{-0.41f, 0.91f}.Normalized(), right{heading.y, -heading.x}, corner{4.78f, 1.97f};
    int asideFrames = 0;
    for (const float slowedAt : {0.3f, 0.4f, 0.5f, 0.6f})
        for (const float stander : {0.3f, 0.4f, 0.5f})
            for (const int64_t turn : {0, 1, 2, 3}) {
                SCOPED_TRACE(fmt::format("slowed {} short of the corner, by one {} past it, at frame {} of the turn",
                                         slowedAt, stander, turn));
                ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(standing, stands));
                walker.StopAllRoutines(), standing.StopAllRoutines();
                while (Time::frameCount() % 4 != turn) game().Step();
                standing.SetPosition(Vec3(corner + heading * stander - right * 0.03f));
                walker.SetPosition(Vec3(corner - heading * 0.9f));
                walker.StepTo(corner + heading * 0.6f, {});
                Vec2 wasAside = walker.DrawnAside();
                bool slowed = false;
                for (int frame = 0; frame < 120 && walker.IsMoving(); ++frame) {
                    if (!slowed && Dot(corner - walker.node().position().xy(), heading) < slowedAt)
                        walker.FallBehind(0.8f), slowed = true;
                    game().Step();
                    wasAside = ExpectDrawnSoundly(walker, wasAside);
                    asideFrames += wasAside != Vec2{};
                }
            }
    EXPECT_GT(asideFrames, 1000);
}

TEST_F(Steering, OneThatSetsOffAStepAsItStopsAsideByARoomsCornerStepsBackOntoItsNewWayInTime) {
    // Just west of the second west living room, stopped from a walk drawn aside toward the room's west corner, and
    // aiming farther aside still, it sets off at once east along the room's front, as one sent out of a walker's way
    // does. The side-step it aimed at was for the walk that ended: stepping on toward it until it next looks, it would
    // come too near the corner to step back before it, and be drawn on its new way at once.
    const int steps = Enrol()->id;
    CharacterView& stepper = *controller(steps).characterView();
    const Vec2 stands{-1.781f, -0.227f}, toward = Vec2{0.18f, 0.98f}.Normalized();
    int asideFrames = 0;
    for (const float aside : {0.34f, 0.38f, 0.42f})
        for (const Vec2 to : {Vec2{-0.78f, -0.38f}, Vec2{-0.8f, -0.33f}})
            for (const int64_t turn : {0, 1, 2, 3}) {
                SCOPED_TRACE(fmt::format("drawn {} aside, to {},{}, at frame {} of the turn", aside, to.x, to.y, turn));
                ASSERT_TRUE(WaitUntilIdle(stepper, steps));
                stepper.StopAllRoutines();
                while (Time::frameCount() % 4 != turn) game().Step();
                stepper.SetPosition(Vec3(stands));
                stepper.DrawAside(toward * aside), stepper.AimAside(toward * 0.5f);
                stepper.StepTo(to, {});
                asideFrames += FollowSoundly(stepper, 60);
            }
    EXPECT_GT(asideFrames, 200);
}

TEST_F(Steering, OneJustStoppedFarAsideThatStepsOutOfAWalkersWayTowardARoomsCornerIsDrawnNeitherInItsWallNorJumping) {
    // West of the second west living room, stopped from a walk drawn half a unit aside toward the room, it idles where
    // one who walks north-east would pass through its face. The spot across that walker's way is clear from where it is
    // drawn, but it steps there from where it stands, coming back onto its feet at a side-step's pace as it goes, and
    // would be drawn in the room's side wall before it is back on them.
    Build(FacilityType::LivableRoomWest2);
    const int walks = Enrol()->id, idles = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& idler = *controller(idles).characterView();
    const Vec2 stands{-2.18f, 0.22f}, toward = Vec2{0.88f, 0.48f}.Normalized();
    const Vec2 heading = Vec2{0.86f, 0.5f}.Normalized(), left{-heading.y, heading.x};
    for (const float aside : {0.44f, 0.48f})
        for (const float off : {0.2f, 0.27f, 0.34f})
            for (const int64_t turn : {0, 1, 2, 3}) {
                SCOPED_TRACE(fmt::format("drawn {} aside, the walker's way {} to its left, at frame {} of the turn",
                                         aside, off, turn));
                ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(idler, idles));
                walker.StopAllRoutines(), idler.StopAllRoutines();
                while (Time::frameCount() % 4 != turn) game().Step();
                idler.SetPosition(Vec3(stands));
                idler.DrawAside(toward * aside);
                const Vec2 passes = stands + toward * aside - heading * 1.28f + left * off;
                walker.SetPosition(Vec3(passes));
                walker.StepTo(passes + heading * 2.5f, {});
                Vec2 wasAside = idler.DrawnAside();
                for (int frame = 0; frame < 120 && (walker.IsMoving() || idler.IsMoving()); ++frame) {
                    game().Step();
                    wasAside = ExpectDrawnSoundly(idler, wasAside);
                }
            }
}

TEST_F(Steering, OneJustStoppedFarAsideThatStepsOffAnotherByARoomsCornerIsDrawnNeitherInItsWallNorJumping) {
    // West of the second west living room, back from a walk drawn half a unit aside toward the room, it finds another
    // on its feet and steps aside from where it stands, as one back from work does, coming back onto its feet at a
    // side-step's pace as it goes: past the room's corner it would be drawn in the room's wall before it is back.
    Build(FacilityType::LivableRoomWest2);
    const int steps = Enrol()->id, stands = Enrol()->id;
    CharacterView& stepper = *controller(steps).characterView();
    CharacterView& standing = *controller(stands).characterView();
    const Vec2 feet{-1.9f, -0.1f}, toward = Vec2{0.5f, 0.87f}.Normalized();
    for (const float aside : {0.44f, 0.48f})
        for (const Vec2 on : {Vec2{-0.1f, 0}, Vec2{0, 0.1f}, Vec2{-0.15f, 0.15f}})
            for (const int64_t turn : {0, 1, 2, 3}) {
                SCOPED_TRACE(fmt::format("drawn {} aside, the other {},{} off, at frame {} of the turn", aside, on.x,
                                         on.y, turn));
                ASSERT_TRUE(WaitUntilIdle(stepper, steps) && WaitUntilIdle(standing, stands));
                stepper.StopAllRoutines(), standing.StopAllRoutines();
                while (Time::frameCount() % 4 != turn) game().Step();
                standing.SetPosition(Vec3(feet + on));
                stepper.SetPosition(Vec3(feet));
                stepper.DrawAside(toward * aside);
                stepper.StepTo(SpotAside(feet, &stepper), {});
                Vec2 wasAside = stepper.DrawnAside();
                for (int frame = 0; frame < 120 && stepper.IsMoving(); ++frame) {
                    game().Step();
                    wasAside = ExpectDrawnSoundly(stepper, wasAside);
                }
            }
}

TEST_F(Steering, TwoWhoMeetHeadOnOnAStairPartAndKeepTheirFeetOnIt) {
    const auto [climber, descender] = TakenOffTheirStrolls();
    for (const Stair& stair : StairsOfTheSect()) {
        const Vec2 foot = stair.foot, head = stair.head;
        SCOPED_TRACE(fmt::format("on the stair from {},{} to {},{}", foot.x, foot.y, head.x, head.y));
        game().Wait(0.5);
        climber.SetPosition(Vec3(foot));
        descender.SetPosition(Vec3(head));
        int arrived = 0;
        climber.MoveTo(head, [&] { ++arrived; });
        descender.MoveTo(foot, [&] { ++arrived; });
        float most = 0, widest = 0;
        for (int frame = 0; frame < 60 * 4 && arrived < 2; ++frame) {
            game().Step();
            const Vec2 feet = climber.Body()->position().xy(), other = descender.Body()->position().xy();
            const Rect both = FaceAt(feet).Intersection(FaceAt(other));
            most = std::max(most, both.Area() / FaceAt(feet).Area());
            // Between its ends, the feet keep inside its rails.
            for (const Vec2 each : {feet, other})
                if (stair.Along(each) > 0.8f && stair.Along(each) < stair.Length() - 0.8f)
                    widest = std::max(widest, stair.Aside(each));
        }
        EXPECT_EQ(arrived, 2);
        // As a walker may brush another that it passes.
        EXPECT_LE(most, 0.3f) << "heads on each other";
        EXPECT_LT(widest, stair.rails - 0.1f) << "feet on the rail";
    }
}

TEST_F(Steering, TwoWhoMeetOnAStairAsOneTurnsOntoItPartAsTheyWouldHeadOn) {
    // One climbs the stair, and the other comes along the terrace above and turns down it at its head, or the other
    // way about: neither walks at the other until its turn, yet their heads come together between the rails.
    const auto [climber, descender] = TakenOffTheirStrolls();
    constexpr float kPassing = 0.3f;
    int met = 0;
    for (const Stair& stair : StairsOfTheSect())
        for (const auto& [turnsAtTheHead, side] : {std::pair{true, 1.f}, {true, -1.f}, {false, 1.f}, {false, -1.f}}) {
            SCOPED_TRACE(fmt::format("on the stair from {:.2f},{:.2f}, turning onto it at its {} from its {}",
                                     stair.foot.x, stair.foot.y, turnsAtTheHead ? "head" : "foot",
                                     side > 0 ? "right" : "left"));
            const Vec2 climb = (stair.head - stair.foot).Normalized(), right{climb.y, -climb.x};
            // The one that turns comes from beside the end it turns at, beyond it, as far as the other is from its end.
            const Vec2 end = turnsAtTheHead ? stair.head : stair.foot, beyond = turnsAtTheHead ? climb : -climb;
            const Vec2 turnsFrom = end + beyond * 0.6f + right * (side * 1.5f);
            if (!WalkMap::Current()->graph().IsWalkable(turnsFrom)) continue;
            CharacterView& turner = turnsAtTheHead ? descender : climber;
            CharacterView& straight = turnsAtTheHead ? climber : descender;
            const Vec2 otherEnd = turnsAtTheHead ? stair.foot : stair.head;
            game().Wait(0.5);
            turner.SetPosition(Vec3(turnsFrom));
            straight.SetPosition(Vec3(otherEnd));
            int arrived = 0;
            turner.MoveTo(otherEnd - beyond, [&] { ++arrived; });
            straight.MoveTo(end + beyond, [&] { ++arrived; });
            float most = 0;
            for (int frame = 0; frame < 60 * 5 && arrived < 2; ++frame) {
                game().Step();
                const Rect both =
                    FaceAt(climber.Body()->position().xy()).Intersection(FaceAt(descender.Body()->position().xy()));
                most = std::max(most, both.Area() / FaceAt({}).Area());
            }
            EXPECT_EQ(arrived, 2);
            EXPECT_LE(most, kPassing) << "heads on each other";
            ++met;
        }
    // Beside the feet of the east and the west stair, on their left, stands the cliff.
    EXPECT_EQ(met, 10);
}

TEST_F(Steering, TwoWhoTurnRoundTheEndOfTheEastStairsWestRailTheOppositeWaysPassSideBySide) {
    // One comes along the terrace from the west and turns down the east stair round the end of its west rail, as the
    // other climbs it and turns west round the same rail's end. Widened from it alike, each its lane's width by the
    // game's chance, their ways would lie on one line there, and the one coming down would swing across the middle of
    // the stair's head into the climber's lane: they would meet head on.
    const auto [climber, descender] = TakenOffTheirStrolls();
    const Vec2 foot{5.267f, -3.78f}, head{6.253f, -1.95f}, below = foot - (head - foot).Normalized() * 1.5f;
    constexpr float kPassing = 0.3f;
    for (const Vec2 west : {Vec2{3.8f, -1.5f}, {4.5f, -1.2f}, {5, -0.8f}})
        for (const Vec2 goal : {Vec2{3.8f, -1.5f}, {4.5f, -1.2f}, {5, -0.8f}})
            // Set off so that they meet by the head, or a little below it.
            for (const float later : {0.3f, 0.6f, 0.9f})
                for (const uint64_t lanes : {1, 2}) {
                    SCOPED_TRACE(fmt::format("from {},{} to {},{}, {} s later, lanes drawn from {}", west.x, west.y,
                                             goal.x, goal.y, later, lanes));
                    game().Wait(0.5);
                    Random::Seed(lanes);
                    climber.SetPosition(Vec3(below)), descender.SetPosition(Vec3(west));
                    int arrived = 0;
                    climber.MoveTo(goal, [&] { ++arrived; });
                    // The one coming down has as much less far to go to the head as it sets off later.
                    const float setsOff = (Distance(below, head) - Distance(west, head)) / climber.WalkPace() + later;
                    float most = 0;
                    for (int frame = 0; frame < 60 * 8 && arrived < 2; ++frame) {
                        if (frame == static_cast<int>(setsOff * 60)) descender.MoveTo(below, [&] { ++arrived; });
                        game().Step();
                        const Rect both = FaceAt(climber.Body()->position().xy())
                                              .Intersection(FaceAt(descender.Body()->position().xy()));
                        most = std::max(most, both.Area() / FaceAt({}).Area());
                    }
                    EXPECT_EQ(arrived, 2);
                    EXPECT_LE(most, kPassing) << "heads on each other";
                }
}

TEST_F(Steering, TwoWhoMeetHeadOnBesideOneIdlingPassWithNoFaceThroughAnother) {
    // They meet on open ground, across it and up it, just where one idles beside their way, a little to either side:
    // the walker on that side has little room to step aside, and across the ground the other's side-step alone leaves
    // their faces a third on each other. The first steps a little toward the one idling, and brushes both faces.
    const auto [one, other] = TakenOffTheirStrolls();
    const int idles = Enrol()->id;
    CharacterView& idler = *controller(idles).characterView();
    constexpr float kPassing = 0.3f;
    const auto on = [](const CharacterView& a, const CharacterView& b) {
        return FaceAt(a.Body()->position().xy()).Intersection(FaceAt(b.Body()->position().xy())).Area() /
               FaceAt({}).Area();
    };
    for (const auto& [from, to] : {std::pair{Vec2{0, -7}, Vec2{4, -7}}, {Vec2{2, -9}, Vec2{2, -5}}})
        for (const float beside : {-0.7f, -0.5f, 0.5f, 0.7f})
            for (const int64_t turn : {0, 1, 2, 3}) {
                const Vec2 along = (to - from).Normalized(), right{along.y, -along.x};
                const Vec2 stander = (from + to) / 2 + right * beside;
                SCOPED_TRACE(fmt::format("from {},{} to {},{}, by one at {:.2f},{:.2f}, at frame {} of the turn",
                                         from.x, from.y, to.x, to.y, stander.x, stander.y, turn));
                ASSERT_TRUE(WaitUntilIdle(idler, idles));
                idler.StopAllRoutines();
                game().Wait(0.5);
                while (Time::frameCount() % 4 != turn) game().Step();
                idler.SetPosition(Vec3(stander)), idler.StepTo(stander, {});
                one.SetPosition(Vec3(from)), other.SetPosition(Vec3(to));
                one.DrawAside({}), other.DrawAside({}), idler.DrawAside({});
                one.MoveTo(to, {}), other.MoveTo(from, {});
                float most = 0, mostOnTheIdler = 0;
                for (int frame = 0; frame < 240 && (one.IsMoving() || other.IsMoving()); ++frame) {
                    game().Step();
                    most = std::max(most, on(one, other));
                    mostOnTheIdler = std::max({mostOnTheIdler, on(one, idler), on(other, idler)});
                }
                EXPECT_FALSE(one.IsMoving() || other.IsMoving());
                EXPECT_LE(most, kPassing) << "heads on each other";
                EXPECT_LE(mostOnTheIdler, kPassing) << "a head on the idler's";
            }
}

TEST_F(Steering, OneWhoIdlesOnAWalkersWayStepsOutOfItAndIdlesOn) {
    const int walks = Enrol()->id, idles = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& idler = *controller(idles).characterView();
    // One who strolls, or patrols as strollers do and idles at the same way points; on open ground, either way, with
    // the one idling on the way or a hair off it, where a side-step alone does not take a face off another's in the
    // middle of its way; and where the way bends round the east rooms.
    for (const CharacterStateID state : {CharacterStateID::Wander, CharacterStateID::Patrol}) {
        if (state == CharacterStateID::Patrol) controller(idles).SetState(state);
        for (const auto& [from, to, stander] : {std::tuple{Vec2{0, -7}, Vec2{4, -7}, Vec2{2, -7}},
                                                {{4, -7}, {0, -7}, {2, -6.98f}},
                                                {{9.5f, -1.75f}, {12.25f, -0.93f}, {10.8f, -1.3f}}}) {
            SCOPED_TRACE(fmt::format("{} from {},{} to {},{}, by one at {},{}", EnumName(state), from.x, from.y, to.x,
                                     to.y, stander.x, stander.y));
            ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(idler, idles));
            // Nor does either stroll off when its idle time is up.
            walker.StopAllRoutines(), idler.StopAllRoutines();
            idler.SetPosition(Vec3(stander));
            walker.SetPosition(Vec3(from));
            walker.StepTo(to, {});
            float most = 0;
            for (int frame = 0; frame < 180 && walker.IsMoving(); ++frame) {
                game().Step();
                const Rect both =
                    FaceAt(walker.Body()->position().xy()).Intersection(FaceAt(idler.Body()->position().xy()));
                most = std::max(most, both.Area() / FaceAt({}).Area());
            }
            EXPECT_FALSE(walker.IsMoving());
            // As a walker may brush another that it passes; the other is still idle, a step from where it stood.
            EXPECT_LE(most, 0.3f) << "heads on each other";
            EXPECT_EQ(controller(idles).CurState(), state);
            EXPECT_FALSE(idler.IsMoving());
            EXPECT_LT(Distance(idler.node().position().xy(), stander), 1.1f);
        }
    }
}

TEST_F(Steering, AWalkerSeesWhereOneSteppingTowardItsWayStopsAndKeepsToItsWay) {
    // One steps up toward the walker's way and stops a hair short of where their faces would meet: seen as walking on
    // past its step's end, it would send the walker aside for nothing, and as often into a third one's face.
    const int walks = Enrol()->id, steps = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    CharacterView& stepper = *controller(steps).characterView();
    // Where the walker is as the other sets off.
    for (const float x : {0.9f, 1.2f, 1.5f}) {
        SCOPED_TRACE(fmt::format("sets off as the walker comes to {},-7", x));
        ASSERT_TRUE(WaitUntilIdle(walker, walks) && WaitUntilIdle(stepper, steps));
        walker.StopAllRoutines(), stepper.StopAllRoutines();
        walker.DrawAside({}); // It may still be coming back from a step aside on its stroll.
        stepper.SetPosition(Vec3(2, -9, 0));
        walker.SetPosition(Vec3(0, -7, 0));
        walker.StepTo({4, -7}, {});
        float widest = 0;
        for (int frame = 0; frame < 180 && walker.IsMoving(); ++frame) {
            game().Step();
            if (!stepper.IsMoving() && stepper.node().position().y < -8.5f && walker.node().position().x >= x)
                stepper.StepTo({2, -7.9f}, {});
            widest = std::max(widest, walker.DrawnAside().Length());
        }
        EXPECT_LT(widest, 0.05f) << "drawn aside of its way";
    }
}

TEST_F(Steering, OneThatWalksRoundTheWarehousesCornersIsNeverDrawnInFrontOfItWhileBehindIt) {
    // Its picture is drawn behind whoever stands lower on the map than the middle of its footprint, and the back walls
    // go up from the corners at either end, lower than that.
    Build(FacilityType::Warehouse);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    for (const auto& [from, to] : {std::pair{Vec2{0.5f, -6.5f}, Vec2{3, -4}},
                                   {{3, -4}, {0.5f, -6.5f}},
                                   {{3, -4}, {3, -6.5f}},
                                   {{5, -4.3f}, {0.5f, -6.5f}},
                                   {{5.2f, -6.3f}, {3, -4}},
                                   {{3, -4}, {5.2f, -6.3f}}}) {
        // Each walk takes a lane of its own.
        for (int lane = 0; lane < 3; ++lane) {
            SCOPED_TRACE(fmt::format("from {},{} to {},{}", from.x, from.y, to.x, to.y));
            ASSERT_TRUE(WaitUntilIdle(walker, walks));
            walker.StopAllRoutines();
            walker.SetPosition(Vec3(from));
            walker.MoveTo(to, {});
            std::optional<Vec2> inWall;
            for (int frame = 0; frame < 60 * 6 && walker.IsMoving(); ++frame) {
                game().Step();
                if (const Vec2 feet = walker.Body()->position().xy(); !inWall && DrawnGrounds().InWall(feet))
                    inWall = feet;
            }
            EXPECT_FALSE(inWall) << fmt::format("in the wall at {:.2f},{:.2f}", inWall->x, inWall->y);
            EXPECT_FALSE(walker.IsMoving());
        }
    }
}

TEST_F(Steering, WhatWalkersKeepClearOfIsEveryBuildingInTheSceneAndEveryFootprint) {
    // Walkers look for the buildings beside the walk map and for the footprints among its obstacles: with every
    // facility built, those are all that the scene holds.
    for (int id = static_cast<int>(FacilityType::Lobby) + 1; id < static_cast<int>(FacilityType::TotalCount); ++id)
        Build(static_cast<FacilityType>(id));
    Pass(1);
    const auto sorted = [](auto found) {
        std::ranges::sort(found, {}, [](const auto& each) { return each.get(); });
        return found;
    };
    const std::vector facilities = sorted(FacilitiesOnTheGrounds());
    EXPECT_GT(facilities.size(), 10u);
    EXPECT_EQ(facilities, sorted(Scene::FindComponents<FacilityView>()));
    EXPECT_EQ(sorted(Require(WalkMap::Current()).GetComponentsInChildren<WalkObstacle>()),
              sorted(Scene::FindComponents<WalkObstacle>()));
}

TEST_F(Steering, NoOpenGroundBehindABuildingIsDrawnInFrontOfIt) {
    // Behind a footprint's side corners that lie lower than the middle its picture is sorted at, at every level.
    std::string faults;
    for (int level = 1; level <= FacilityMgr::GetFacilityMaxLevel(FacilityType::Lobby); ++level) {
        for (auto type = FacilityType::Lobby; type <= FacilityType::BulletinBoard;
             type = static_cast<FacilityType>(static_cast<int>(type) + 1))
            Build(type, std::min(level, FacilityMgr::GetFacilityMaxLevel(type)));
        game().Wait(2);
        const WalkGraph& ground = WalkMap::Current()->graph();
        for (const Ref<FacilityView>& facility : FacilitiesOnTheGrounds()) {
            const DrawnGrounds walls({facility});
            int inWall = 0;
            Vec2 first;
            for (const DrawnPicture& picture : facility->ShownPictures()) {
                constexpr float kStep = 0.02f;
                const Rect& drawn = picture.bounds;
                for (float x = drawn.x - 0.3f; x < drawn.x + drawn.width + 0.3f; x += kStep)
                    for (float y = drawn.y - 1.3f; y <= picture.sortedAt; y += kStep)
                        if (ground.IsWalkable({x, y}) && walls.InWall({x, y}) && !inWall++) first = {x, y};
            }
            if (inWall)
                faults += fmt::format("{} at level {}: {} points, first {:.2f},{:.2f}\n",
                                      EnumName(facility->facilityType), level, inWall, first.x, first.y);
        }
    }
    EXPECT_EQ(faults, "");
}

// Between two walkers going the same way a little apart, the one who idles between them steps out of one's way and not
// back into the other's, which would be a twitch; and stepping out of one's way, it steps into the way of none that
// crosses it, whose head would then pass through its face.
TEST_F(Steering, OneWhoIdlesBetweenTwoWalkersStepsOnceAndIntoNeithersWay) {
    const int first = Enrol()->id, second = Enrol()->id, idles = Enrol()->id;
    CharacterView& one = *controller(first).characterView();
    CharacterView& two = *controller(second).characterView();
    CharacterView& idler = *controller(idles).characterView();
    struct Case {
        const char* what;
        Vec2 to, otherFrom, otherTo, stander;
    };
    // The one walks from 0,-7 each time; the other alongside it, or across its way where the idler stands.
    for (const Case& each : {Case{"alongside", {4, -7}, {0.5f, -6.6f}, {4, -6.6f}, {2, -6.8f}},
                             Case{"across", {4, -7}, {2, -9.5f}, {2, -5}, {2, -7}}}) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(WaitUntilIdle(one, first) && WaitUntilIdle(two, second) && WaitUntilIdle(idler, idles));
        one.StopAllRoutines(), two.StopAllRoutines(), idler.StopAllRoutines();
        idler.SetPosition(Vec3(each.stander));
        one.SetPosition(Vec3(0, -7, 0)), two.SetPosition(Vec3(each.otherFrom));
        one.StepTo(each.to, {}), two.StepTo(each.otherTo, {});
        std::vector<Vec2> steps;
        Vec2 setOff = each.stander;
        float most = 0;
        for (int frame = 0; frame < 300 && (one.IsMoving() || two.IsMoving() || idler.IsMoving()); ++frame) {
            const bool stood = !idler.IsMoving();
            game().Step();
            const Vec2 at = idler.node().position().xy();
            if (stood && idler.IsMoving()) setOff = at;
            if (!stood && !idler.IsMoving()) steps.push_back(at - setOff);
            for (const CharacterView* walker : {&one, &two}) {
                const Rect both =
                    FaceAt(walker->Body()->position().xy()).Intersection(FaceAt(idler.Body()->position().xy()));
                most = std::max(most, both.Area() / FaceAt({}).Area());
            }
        }
        for (size_t i = 1; i < steps.size(); ++i)
            // Back the way it came, or nearly.
            EXPECT_GT(Dot(steps[i].Normalized(), steps[i - 1].Normalized()), -0.5f)
                << fmt::format("steps {:.2f},{:.2f} and then back {:.2f},{:.2f}", steps[i - 1].x, steps[i - 1].y,
                               steps[i].x, steps[i].y);
        // As a walker may brush another that it passes.
        EXPECT_LE(most, 0.3f) << "heads on each other";
    }
}

// In a crowd that wanders the grounds, one who has just stepped out of a walker's way does not step back the way it
// came within a second of arriving, which would be a twitch. Only steps count, where they are drawn: a stroll, or one
// that takes over a step on its way, comes when the wandering's own time is up.
TEST_F(Steering, InAWanderingCrowdNoOneStepsBackTheWayItHasJustStepped) {
    constexpr int kCrowd = 60;
    std::vector<int> ids;
    ids.reserve(kCrowd);
    for (int i = 0; i < kCrowd; ++i) ids.push_back(Enrol()->id);
    game().Wait(20);
    struct Moves {
        bool moving = false, steps = false;
        Vec2 from, goal, last;
        double setOff = 0, arrived = -10;
    };
    std::map<int, Moves> moves;
    std::vector<std::string> twitches;
    int steps = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        game().Step();
        const double now = frame / 60.0;
        for (const int id : ids) {
            const CharacterView& view = *controller(id).characterView();
            Moves& each = moves[id];
            const Vec2 drawn = view.Body()->position().xy();
            // One that arrives and steps again within a frame has a new goal; so has a step that a stroll takes over.
            const bool setsOff = view.IsMoving() && (!each.moving || view.StandingPoint() != each.goal);
            const bool takenOver = each.moving && setsOff && !view.Steps();
            Vec2 from = drawn;
            if (each.moving && (!view.IsMoving() || setsOff)) {
                const Vec2 at = view.IsMoving() ? each.goal + view.DrawnAside() : drawn, step = at - each.from;
                if (takenOver || !each.steps || controller(id).CurState() != CharacterStateID::Wander) {
                    each.last = {};
                } else if (step.Length() >= 0.1f) {
                    ++steps;
                    if (each.last != Vec2{} && each.setOff - each.arrived < 1 &&
                        Dot(step.Normalized(), each.last.Normalized()) < -0.5f)
                        twitches.push_back(fmt::format("{} at {:.2f},{:.2f}: {:.2f},{:.2f} then {:.2f},{:.2f}", id,
                                                       at.x, at.y, each.last.x, each.last.y, step.x, step.y));
                    each.last = step, each.arrived = now;
                }
                each.moving = false, from = at;
            }
            if (setsOff) each = {true, view.Steps(), from, view.StandingPoint(), each.last, now, each.arrived};
        }
    }
    EXPECT_GT(steps, 100);
    EXPECT_THAT(twitches, testing::IsEmpty());
}

} // namespace
TEST_F(Steering, OneJustStoppedAsideByARoofsCornerStepsOutOfAWalkersWayOnlyWhereItsFeetStayInSight) {
    // The east living room's picture reaches down past its corner. One stopped beside it, drawn 0.44 below its feet,
    // that stepped east as a walker passes below would come back onto its feet with them under the roof sooner than it
    // could fade out of sight.
    Build(FacilityType::LivableRoomEast1, 5);
    const int idles = Enrol()->id;
    CharacterView& idler = *controller(idles).characterView();
    const Vec2 stands{8.91f, 1.36f}, drawn{0.07f, -0.44f}, walker{7.92f, 0.56f}, heading{1, 0};
    ASSERT_TRUE(WaitUntilIdle(idler, idles));
    idler.StopAllRoutines();
    idler.SetPosition(Vec3(stands));
    idler.DrawAside(drawn);
    // Only the spots along the walker's way, east of where it stands, are clear of those who pass.
    const auto clearFor = [&](Vec2 spot) {
        return spot.x > stands.x + 0.5f ? std::numeric_limits<float>::infinity() : 0.f;
    };
    const std::optional<Vec2> spot = SpotAcrossAWalkersWay(
        stands, walker, heading, &idler, Scene::FindComponents<CharacterView>(), DrawnGrounds{}, clearFor, {});
    if (!spot) return;
    idler.StepTo(*spot, {});
    Vec2 wasAside = idler.DrawnAside();
    for (int frame = 0; frame < 120 && idler.IsMoving(); ++frame) {
        game().Step();
        wasAside = ExpectDrawnSoundly(idler, wasAside);
    }
}

TEST_F(Steering, OneSentBackWhileItsFeetAreStillUnderARoofsEdgeIsNotSeenOnIt) {
    // South-east past the lower corner of the second west living room, one stepping back onto its way skirts the
    // corner's east edge: its feet are under the roof where it stands, and out from under it once it walks on within
    // the frame, and it fades back in. Its task ends in the middle of a frame and sends it back north-west: it stands
    // that frame where it is, its feet still under the edge. Only walks sent back so are looked at.
    Build(FacilityType::LivableRoomWest2, FacilityMgr::GetFacilityMaxLevel(FacilityType::LivableRoomWest2));
    const Ref<MidFrame> midFrame = Node::Create("MidFrame")->AddComponent<MidFrame>();
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    const Vec2 from{0.928f, 0.717f}, heading = Vec2{0.415f, -0.91f}.Normalized(), across{-heading.y, heading.x};
    std::optional<bool> sentUnder;
    midFrame->then = [&] {
        sentUnder = DrawnGrounds().OutOfSight(walker.node().position().xy() + walker.DrawnAside());
        walker.StepTo({-2.29f, 2.27f}, {});
    };
    int sentBackUnder = 0;
    for (const float shown : {0.25f, 0.5f})
        for (const float off : {-0.01f, -0.005f, 0.f, 0.005f, 0.01f})
            for (int sentAt = 4; sentAt <= 9; ++sentAt)
                for (const int64_t turn : {0, 1, 2, 3}) {
                    SCOPED_TRACE(fmt::format("{} shown, {} east, sent back at frame {}, at frame {} of the turn", shown,
                                             off, sentAt, turn));
                    ASSERT_TRUE(WaitUntilIdle(walker, walks));
                    walker.StopAllRoutines();
                    while (Time::frameCount() % 4 != turn) game().Step();
                    walker.SetPosition(Vec3(from + across * off));
                    walker.MoveTo(from + across * off + heading * 2, {});
                    walker.DrawAside(Vec2{0.091f, 0.042f});
                    walker.SetShown(shown);
                    midFrame->in = sentAt, sentUnder.reset();
                    Vec2 wasAside = walker.DrawnAside();
                    for (int frame = 0; frame < 30 && walker.IsMoving() && sentUnder != false; ++frame) {
                        game().Step();
                        wasAside = ExpectDrawnSoundly(walker, wasAside);
                    }
                    sentBackUnder += sentUnder == true;
                    walker.StepTo(walker.node().position().xy(), {});
                }
    EXPECT_GT(sentBackUnder, 20);
}

TEST_F(Steering, OneHeldFarAsideAsItWalksPastABuildingIsNotSeenOnItsRoof) {
    // Every building built, one walks off drawn far aside of its way, wholly in sight, where nothing hides it and it is
    // clear of every wall: past the patrol room, and past the east practice field. Held where it is drawn, it would
    // come to the band in front of the building where it would be drawn in its wall, and it steps round the band along
    // its edge, toward the roof. It is never seen on the roof nor jumps, is drawn no farther off its way than it steps
    // aside, and once it has walked a fifth of a second, as set down it may have to fade quicker, fades no quicker.
    BuildEverything();
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    constexpr int kFadeFrames = 12;
    constexpr float kFadeFrame = 1.f / kFadeFrames + 1e-3f, kFarthest = kSteps * kStep + 0.01f;
    for (const auto& [from, to, aside] :
         {std::tuple{Vec2{1.1f, -4.5f}, Vec2{-0.28f, -6.58f}, -0.25f}, {{2.f, 0.f}, {4.08f, -1.38f}, 0.45f}})
        for (const int64_t turn : {0, 1, 2, 3}) {
            SCOPED_TRACE(fmt::format("from {:.2f},{:.2f} to {:.2f},{:.2f}, drawn {} aside, at frame {} of the turn",
                                     from.x, from.y, to.x, to.y, aside, turn));
            ASSERT_TRUE(SetsOffHeldAside(walker, walks, from, to, aside, turn, false));
            Vec2 wasAside = walker.DrawnAside();
            float was = walker.Shown();
            int asideFrames = 0;
            for (int frame = 0; frame < 150 && walker.IsMoving(); ++frame) {
                game().Step();
                wasAside = ExpectDrawnSoundly(walker, wasAside);
                asideFrames += wasAside != Vec2{};
                const Vec2 feet = walker.Body()->position().xy();
                EXPECT_TRUE(frame < kFadeFrames || was - walker.Shown() <= kFadeFrame)
                    << fmt::format("at {:.2f},{:.2f} fades from {:.0f}% to {:.0f}% shown in a frame", feet.x, feet.y,
                                   was * 100, walker.Shown() * 100);
                EXPECT_LE(wasAside.Length(), kFarthest)
                    << fmt::format("at {:.2f},{:.2f} drawn {:.2f} off its way", feet.x, feet.y, wasAside.Length());
                was = walker.Shown();
            }
            EXPECT_GT(asideFrames, 0);
        }
}

TEST_F(Steering, OneSentOffFarAsideBesideTheEastPracticeFieldsWestCornerIsOutOfSightByTheTimeItsFeetGoUnderIt) {
    // Drawn far to the west of its way above the field's west corner, one whose task ends is sent off on its stroll,
    // stepping back onto its way: a frame or two on, its feet pass under the tip of the corner, far sooner than a fade.
    // Sent east, its way runs on under the roof for longer than a fade; sent south-east, its way only grazes the tip,
    // and it may keep its feet clear instead. Each walk sets off a little farther back and at another frame of the
    // walkers' turn to look.
    Build(FacilityType::PracticeFieldEast, FacilityMgr::GetFacilityMaxLevel(FacilityType::PracticeFieldEast));
    FacilityController& field = *managers().facilityMgr()->GetFacilityController(FacilityType::PracticeFieldEast);
    const int walks = Enrol()->id;
    CharacterView& walker = *controller(walks).characterView();
    const Vec2 from{1.505f, -0.164f}, aside{-0.281f, -0.039f};
    int underTheCorner = 0;
    for (const Vec2 heading : {Vec2{1, 0.1f}.Normalized(), Vec2{0.64f, -0.77f}.Normalized()})
        for (const float back : {0.f, 0.01f, 0.02f, 0.03f, 0.04f})
            for (const int64_t turn : {0, 1, 2, 3}) {
                SCOPED_TRACE(fmt::format("heading {:.2f},{:.2f}, {} back, at frame {} of the turn", heading.x,
                                         heading.y, back, turn));
                ASSERT_TRUE(WaitUntilIdle(walker, walks));
                walker.StopAllRoutines();
                while (Time::frameCount() % 4 != turn) game().Step();
                const Vec2 start = from - heading * back;
                walker.SetPosition(Vec3(start)), walker.DrawAside(aside), walker.AimAside({});
                walker.StepTo(start + heading, {});
                Vec2 wasAside = walker.DrawnAside();
                bool under = false;
                for (int frame = 0; frame < 30 && walker.IsMoving(); ++frame) {
                    field.RefreshExclamatoryMark(false);
                    game().Step();
                    wasAside = ExpectDrawnSoundly(walker, wasAside);
                    under = under || DrawnGrounds().OutOfSight(walker.node().position().xy() + walker.DrawnAside());
                }
                underTheCorner += under;
                walker.StepTo(walker.node().position().xy(), {});
            }
    EXPECT_GT(underTheCorner, 6);
}

TEST_F(Steering, OneThatStopsDrawnAsideBelowTheGreatHallsWestCornerIsNotSeenOnItsRoofAsItStepsBackOntoItsFeet) {
    // A stroll ends below the hall's west corner while the walker is drawn about half a unit aside, down and to the
    // east: standing, it steps straight back onto its feet, and the step crosses the corner of the hall's picture.
    // Each stop is a little farther along, at each frame of the walkers' turn to look.
    Build(FacilityType::Lobby, 8);
    const int stops = Enrol()->id;
    CharacterView& stander = *controller(stops).characterView();
    const Vec2 drawn{0.3f, -0.37f};
    int underTheCorner = 0;
    for (const float along : {-0.03f, -0.02f, -0.01f, 0.f})
        for (const int64_t turn : {0, 1, 2, 3}) {
            SCOPED_TRACE(fmt::format("{} along, at frame {} of the turn", along, turn));
            ASSERT_TRUE(StopsDrawnAside(stander, stops, Vec2{4.55f, 2.9f} + Vec2{0.8f, 0.6f} * along, drawn, turn));
            Vec2 wasAside = stander.DrawnAside();
            bool under = false;
            for (int frame = 0; frame < 60; ++frame) {
                game().Step();
                wasAside = ExpectDrawnSoundly(stander, wasAside);
                under = under || DrawnGrounds().OutOfSight(stander.node().position().xy() + stander.DrawnAside());
            }
            EXPECT_EQ(stander.DrawnAside(), Vec2{}) << "still drawn aside";
            underTheCorner += under;
        }
    EXPECT_GT(underTheCorner, 12);
}

TEST_F(Steering, OneHeldFarAsideAsItRunsPastThePatrolRoomNeitherJumpsNorIsSeenOnItsRoof) {
    // As above past the patrol room, at a run: held where it is drawn it comes to the band in front of the building
    // within a few frames, sooner than it fades, and nothing a step round the band is both clear and in the open. It
    // may fade out in the open before it comes there, but it is never seen to jump onto its way, and it comes back
    // into sight on its way.
    BuildEverything();
    const int runs = Enrol()->id;
    CharacterView& runner = *controller(runs).characterView();
    const Vec2 to{-0.28f, -6.58f};
    for (const Vec2 from : {Vec2{1.1f, -4.5f}, Vec2{1.04f, -4.58f}})
        for (const float aside : {0.17f, 0.22f, 0.25f, 0.3f})
            for (const int64_t turn : {0, 1, 2, 3}) {
                SCOPED_TRACE(fmt::format("from {:.2f},{:.2f} drawn {} aside, at frame {} of the turn", from.x, from.y,
                                         aside, turn));
                ASSERT_TRUE(SetsOffHeldAside(runner, runs, from, to, -aside, turn, true));
                EXPECT_GT(FollowSoundly(runner, 150), 0);
                EXPECT_EQ(runner.Shown(), 1) << "out of sight where it stops";
            }
}

TEST_F(Steering, OneSentOffAtARunHeldFarAsideByTheGreatHallsEastCornerNeitherJumpsNorIsSeenOnItsRoof) {
    // Sent off south-west from beside the hall's east corner, drawn far aside toward the hall: held where it is drawn
    // it comes to the band in front of the hall within a few frames, and stepping round the band along its edge leads
    // under the roof. It fades before it gets there, and is out of sight by the time nothing round the band is both
    // clear and in the open, so that it is never seen to jump onto its way.
    BuildEverything();
    const int runs = Enrol()->id;
    CharacterView& runner = *controller(runs).characterView();
    for (const Vec2 from : {Vec2{9.6f, 2.f}, Vec2{9.56f, 1.97f}, Vec2{9.64f, 2.03f}})
        for (const float aside : {0.45f, 0.5f})
            for (const int64_t turn : {0, 1, 2, 3}) {
                SCOPED_TRACE(fmt::format("from {:.2f},{:.2f} drawn {} aside, at frame {} of the turn", from.x, from.y,
                                         aside, turn));
                ASSERT_TRUE(SetsOffHeldAside(runner, runs, from, {8.1f, 0.95f}, -aside, turn, true));
                FollowSoundly(runner, 150);
            }
}

TEST_F(Steering, OneThatStopsDrawnAsideBelowTheGreatHallsWestCornerFadesNoQuickerThanAWalker) {
    // As above: where its step back onto its feet crosses the corner of the hall's picture within a frame or two, it
    // waits where it is drawn while it fades, as a walker does, and steps once out of sight: stepping at once it would
    // blink out in two frames. Back on its feet, it is wholly in sight again.
    Build(FacilityType::Lobby, 8);
    const int stops = Enrol()->id;
    CharacterView& stander = *controller(stops).characterView();
    constexpr float kFadeFrame = 1.f / 12 + 1e-3f;
    // Drawn farther east, it is out of sight from a little farther down.
    const std::initializer_list<float> near{-0.03f, -0.02f, -0.01f, 0.f}, farther{-0.05f, -0.04f, -0.03f, -0.02f};
    for (const auto& [drawn, alongs] :
         {std::pair{Vec2{0.3f, -0.37f}, near}, {Vec2{0.21f, -0.26f}, near}, {Vec2{0.51f, -0.34f}, farther}})
        for (const float along : alongs)
            for (const int64_t turn : {0, 2}) {
                SCOPED_TRACE(fmt::format("drawn {:.2f},{:.2f} aside, {} along, at frame {} of the turn", drawn.x,
                                         drawn.y, along, turn));
                ASSERT_TRUE(StopsDrawnAside(stander, stops, Vec2{4.55f, 2.9f} + Vec2{0.8f, 0.6f} * along, drawn, turn));
                Vec2 wasAside = stander.DrawnAside();
                float was = stander.Shown();
                for (int frame = 0; frame < 90; ++frame) {
                    game().Step();
                    wasAside = ExpectDrawnSoundly(stander, wasAside);
                    const Vec2 at = stander.node().position().xy() + wasAside;
                    EXPECT_LE(was - stander.Shown(), kFadeFrame)
                        << fmt::format("at {:.2f},{:.2f} fades from {:.0f}% to {:.0f}% shown in a frame", at.x, at.y,
                                       was * 100, stander.Shown() * 100);
                    was = stander.Shown();
                }
                EXPECT_EQ(stander.DrawnAside(), Vec2{}) << "still drawn aside";
                EXPECT_EQ(stander.Shown(), 1);
            }
}

} // namespace Moxhaven::Game
