// How walkers part along their ways: one on another's heels, and one whose way another crosses in front of it.

#include "engine/animation/skeleton/skeleton.h"
#include "engine/navigation/walk_map.h"
#include "game/disciples/sect_stairs.h"
#include "game/disciples/sect_test.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <span>

namespace Moxhaven::Game {
namespace {

/// A file on a stair: going down it or up, running or walking, how many, how far apart they set off, and how far past
/// the stair's other end they walk to.
struct FileOnAStair {
    bool down, run;
    size_t length;
    float behind, past = 2;

    /// A run's pace or a walk's.
    float Pace() const { return run ? 2.25f : 1.5f; }
};

/// One who comes onto a stair: where it sets off from, where it walks to, and how many seconds after the first.
struct Comes {
    Vec2 from, to;
    float after;
};

class Pacing : public SectTest {
protected:
    bool WaitUntilIdle(const CharacterView& view, int id) {
        for (double waited = 0; waited < 60; waited += 0.25) {
            if (controller(id).CurState() == CharacterStateID::Wander && !view.IsMoving()) return true;
            game().Wait(0.25);
        }
        return false;
    }

    /// Those of `ids`, each once idle and taken off its stroll, to be set walking in a file.
    std::vector<CharacterView*> FileOf(std::span<const int> ids) {
        std::vector<CharacterView*> file;
        for (const int id : ids) {
            CharacterView& view = *controller(id).characterView();
            EXPECT_TRUE(WaitUntilIdle(view, id));
            view.StopAllRoutines();
            file.push_back(&view);
        }
        return file;
    }

    /// Of `walkers`, walking for `seconds`, each time one takes up again within a fifth of a second the pace it has
    /// just left, and how often any fell back.
    std::pair<std::vector<std::string>, int> Flickers(std::span<CharacterView* const> walkers, float seconds) {
        constexpr float kFrame = 1.f / 60, kHolds = 0.2f, kSame = 0.05f;
        struct Paced {
            float pace = 0, left = 0, heldFor = 0;
        };
        std::vector<Paced> paced(walkers.size());
        std::vector<std::string> flickers;
        int fellBack = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game().Step();
            for (size_t i = 0; i < walkers.size(); ++i) {
                auto& [pace, left, heldFor] = paced[i];
                const float now = walkers[i]->Velocity().Length();
                heldFor += kFrame;
                if (std::abs(now - pace) <= kSame) continue;
                if (pace > 0 && now > 0) {
                    fellBack += now < pace;
                    if (heldFor < kHolds && std::abs(now - left) <= kSame)
                        flickers.push_back(fmt::format("walker {} from {:.2f} to {:.2f} and back in {:.2f} s", i, left,
                                                       pace, heldFor));
                }
                left = pace, pace = now, heldFor = 0;
            }
        }
        return {flickers, fellBack};
    }

    /// How long each of `walkers` walked at half `pace` or less at the longest, over `frames` frames, each after
    /// `setOff` is told the frame's number. Over three seconds reads as a crawl.
    std::vector<float> LongestCrawls(std::span<CharacterView* const> walkers, float pace, int frames,
                                     const std::function<void(int)>& setOff = {}) {
        constexpr float kCrawl = 0.5f, kFrame = 1.f / 60;
        std::vector<Vec2> were;
        for (const CharacterView* each : walkers) were.push_back(each->node().position().xy());
        std::vector<float> slowFor(walkers.size()), longest(walkers.size());
        for (int frame = 0; frame < frames; ++frame) {
            if (setOff) setOff(frame);
            game().Step();
            for (size_t i = 0; i < walkers.size(); ++i) {
                const Vec2 at = walkers[i]->node().position().xy();
                const bool crawls = walkers[i]->IsMoving() && Distance(at, were[i]) / kFrame <= pace * kCrawl;
                slowFor[i] = crawls ? slowFor[i] + kFrame : 0;
                longest[i] = std::max(longest[i], slowFor[i]);
                were[i] = at;
            }
        }
        return longest;
    }

    /// Sets each of `files` off over each stair of the sect, from its head going down or its foot going up, those
    /// behind the first farther back along its line, to past its other end, and has `watch` look on.
    void SetOffOverEachStair(
        std::span<const FileOnAStair> files,
        const std::function<void(const FileOnAStair&, const Stair&, std::span<CharacterView* const>)>& watch) {
        std::vector<int> ids;
        for (const FileOnAStair& each : files)
            while (ids.size() < each.length) ids.push_back(Enrol()->id);
        for (const FileOnAStair& each : files)
            for (const Stair& stair : StairsOfTheSect()) {
                SCOPED_TRACE(fmt::format("{} the stair from {:.2f},{:.2f} {}, {} {} apart", each.down ? "down" : "up",
                                         stair.foot.x, stair.foot.y, each.run ? "running" : "walking", each.length,
                                         each.behind));
                const std::vector<CharacterView*> file = FileOf(std::span(ids).first(each.length));
                const Vec2 from = each.down ? stair.head : stair.foot, to = each.down ? stair.foot : stair.head;
                const Vec2 way = (to - from).Normalized();
                for (size_t i = 0; i < each.length; ++i) {
                    file[i]->SetPosition(Vec3(from - way * (each.behind * static_cast<float>(i))));
                    if (each.run)
                        file[i]->RunTo(to + way * each.past, {});
                    else
                        file[i]->MoveTo(to + way * each.past, {});
                }
                watch(each, stair, file);
            }
    }

    /// Each of `files` sets off over each stair of the sect, and none in it walks at half its pace or less for three
    /// seconds, which reads as a crawl.
    void ExpectNoneCrawls(std::span<const FileOnAStair> files) {
        constexpr float kLongest = 3;
        SetOffOverEachStair(files, [&](const FileOnAStair& each, const Stair&, std::span<CharacterView* const> file) {
            const std::vector<float> longest = LongestCrawls(file, each.Pace(), 14 * 60);
            for (size_t i = 1; i < each.length; ++i)
                EXPECT_LE(longest[i], kLongest) << "walker " << i << " of the file";
        });
    }

    /// Each of `files` sets off over each stair of the sect, and none in it that has walked at its pace on the steps
    /// falls back there again to half its pace or less.
    void ExpectNoneFallsBackAgainOnTheSteps(std::span<const FileOnAStair> files) {
        constexpr float kAtItsPace = 0.95f, kCrawl = 0.5f, kFrame = 1.f / 60;
        // The stair's foot and head are half a unit past the ends of its steps.
        constexpr float kLanding = 0.5f;
        SetOffOverEachStair(
            files, [&](const FileOnAStair& each, const Stair& stair, std::span<CharacterView* const> file) {
                std::vector<Vec2> were;
                for (const CharacterView* walker : file) were.push_back(walker->node().position().xy());
                std::vector<bool> atItsPace(each.length);
                std::vector<std::string> again;
                for (int frame = 0; frame < 10 * 60; ++frame) {
                    game().Step();
                    for (size_t i = 0; i < each.length; ++i) {
                        const Vec2 at = file[i]->node().position().xy();
                        const float along = stair.Along(at), speed = Distance(at, were[i]) / kFrame;
                        were[i] = at;
                        if (!file[i]->IsMoving() || along < kLanding || along > stair.Length() - kLanding) continue;
                        atItsPace[i] = atItsPace[i] || speed >= each.Pace() * kAtItsPace;
                        if (atItsPace[i] && speed <= each.Pace() * kCrawl) {
                            again.push_back(fmt::format("walker {} at {:.2f} up the stair, {:.2f} s", i, along,
                                                        static_cast<float>(frame) * kFrame));
                            atItsPace[i] = false;
                        }
                    }
                }
                EXPECT_THAT(again, testing::IsEmpty());
            });
    }

    /// Four set off down each stair of the sect a tenth apart, and one comes up it from a unit and a half below its
    /// foot, as the first comes down or later, while those behind fall back from the ones ahead: none of the file has
    /// its head more than a brush on the climber's, `onTheSteps` where it is on the stair's steps or by its head, and
    /// otherwise where it is below its foot.
    void ExpectNoneMeetsOneComingUpHeadOn(bool onTheSteps) {
        constexpr size_t kFile = 4;
        constexpr float kPassing = 0.3f, kLanding = 0.5f;
        std::vector<int> ids;
        while (ids.size() < kFile + 1) ids.push_back(Enrol()->id);
        for (const Stair& stair : StairsOfTheSect())
            for (const float after : {0.3f, 0.8f, 1.3f, 2.f}) {
                const std::vector<CharacterView*> all = FileOf(ids);
                const Vec2 down = (stair.foot - stair.head).Normalized();
                for (size_t i = 0; i < kFile; ++i) {
                    all[i]->SetPosition(Vec3(stair.head - down * (0.1f * static_cast<float>(i))));
                    all[i]->MoveTo(stair.foot + down * 2, {});
                }
                CharacterView& climber = *all[kFile];
                climber.SetPosition(Vec3(stair.foot + down * 1.5f));
                float most = 0;
                std::string who;
                for (int frame = 0; frame < 10 * 60; ++frame) {
                    if (frame == static_cast<int>(after * 60)) climber.MoveTo(stair.head - down * 1.5f, {});
                    game().Step();
                    for (size_t i = 0; i < kFile && climber.IsMoving(); ++i) {
                        // The stair's foot and head are half a unit past the ends of its steps.
                        if ((stair.Along(all[i]->node().position().xy()) >= kLanding) != onTheSteps) continue;
                        const Rect both = FaceAt(climber.Body()->position().xy())
                                              .Intersection(FaceAt(all[i]->Body()->position().xy()));
                        if (both.Area() / FaceAt({}).Area() > most)
                            most = both.Area() / FaceAt({}).Area(), who = fmt::format("walker {} of the file", i);
                    }
                }
                EXPECT_LE(most, kPassing) << fmt::format("on the stair from {:.2f},{:.2f}, one coming up {} s after "
                                                         "the file set off, heads on each other: {}",
                                                         stair.foot.x, stair.foot.y, after, who);
            }
    }

    /// Each of `comers` sets off as it says, and none walks at half its pace or less for three seconds over `seconds`,
    /// at each of twelve tries, as each walk takes its lane by the game's chance and the file forms a little
    /// differently at each.
    void ExpectNoneCrawls(std::span<const Comes> comers, float seconds) {
        constexpr float kWalk = 1.5f, kLongest = 3;
        std::vector<int> ids;
        while (ids.size() < comers.size()) ids.push_back(Enrol()->id);
        for (int attempt = 0; attempt < 12; ++attempt) {
            SCOPED_TRACE(fmt::format("try {}", attempt));
            const std::vector<CharacterView*> file = FileOf(ids);
            for (size_t i = 0; i < file.size(); ++i) file[i]->SetPosition(Vec3(comers[i].from));
            const std::vector<float> longest =
                LongestCrawls(file, kWalk, static_cast<int>(seconds * 60), [&](int frame) {
                    for (size_t i = 0; i < file.size(); ++i)
                        if (frame == static_cast<int>(comers[i].after * 60)) file[i]->MoveTo(comers[i].to, {});
                });
            for (size_t i = 0; i < file.size(); ++i) EXPECT_LE(longest[i], kLongest) << "walker " << i;
        }
    }
};

TEST_F(Pacing, OneOnAnothersHeelsFallsAHeadBackWithoutStoppingAndArrivesSoonAfter) {
    const int leads = Enrol()->id, follows = Enrol()->id;
    CharacterView& leader = *controller(leads).characterView();
    CharacterView& follower = *controller(follows).characterView();
    // Along open ground, eight units, which takes over five seconds at a walk.
    constexpr float kWay = 8, kPace = 1.5f, kFrame = 1.f / 60;
    for (const auto& [from, heading, behind] : {std::tuple{Vec2{0, -7}, Vec2{1, 0}, 0.1f},
                                                {Vec2{8, -7}, Vec2{-1, 0}, 0.3f},
                                                {Vec2{0, -7}, Vec2{1, 0}, 0.f}}) {
        SCOPED_TRACE(fmt::format("from {},{} toward {},{}, {} behind", from.x, from.y, heading.x, heading.y, behind));
        ASSERT_TRUE(WaitUntilIdle(leader, leads) && WaitUntilIdle(follower, follows));
        // Nor does either stroll off when its idle time is up.
        leader.StopAllRoutines(), follower.StopAllRoutines();
        leader.SetPosition(Vec3(from));
        follower.SetPosition(Vec3(from - heading * behind));
        bool arrived = false;
        leader.MoveTo(from + heading * kWay, {});
        follower.MoveTo(from + heading * (kWay - 1), [&] { arrived = true; });
        Vec2 leaderWas = from, followerWas = from - heading * behind;
        float slowest = kPace, leaderSlowest = kPace, nearest = kWay;
        int frames = 0;
        for (; !arrived && frames < 600; ++frames) {
            game().Step();
            const Vec2 leaderAt = leader.node().position().xy(), followerAt = follower.node().position().xy();
            if (leader.IsMoving()) leaderSlowest = std::min(leaderSlowest, Distance(leaderAt, leaderWas) / kFrame);
            if (follower.IsMoving()) slowest = std::min(slowest, Distance(followerAt, followerWas) / kFrame);
            leaderWas = leaderAt, followerWas = followerAt;
            if (frames > 3 * 60 && leader.IsMoving()) nearest = std::min(nearest, Dot(leaderAt - followerAt, heading));
        }
        // In three seconds it has fallen a head back, and then keeps its distance.
        EXPECT_GE(nearest, FaceAt({}).width * 0.95f);
        EXPECT_TRUE(arrived);
        // The one ahead keeps its pace, and the other never stalls.
        EXPECT_NEAR(leaderSlowest, kPace, 0.01f);
        EXPECT_GE(slowest, kPace * 0.8f - 0.01f);
        // Seven units at a walk, and at most a fifth slower on the leader's heels.
        EXPECT_LE(static_cast<float>(frames) * kFrame, (kWay - 1) / kPace / 0.8f);
    }
}

TEST_F(Pacing, OneOnAnothersHeelsOnAStairIsAHeadBackByItsMiddleWithoutStopping) {
    const int leads = Enrol()->id, follows = Enrol()->id;
    CharacterView& leader = *controller(leads).characterView();
    CharacterView& follower = *controller(follows).characterView();
    // A walk's pace and a run's, of which the one behind keeps at least two fifths.
    constexpr float kWalk = 1.5f, kRun = 2.25f, kFrame = 1.f / 60;
    // Heads a stair's climb apart, a little over half a unit along it, are apart but for a brush.
    constexpr float kApart = 0.6f;
    for (const Stair& stair : StairsOfTheSect())
        for (const auto& [climbs, runs, behind] :
             {std::tuple{true, false, 0.2f}, {false, false, 0.2f}, {true, true, 0.6f}}) {
            SCOPED_TRACE(fmt::format("{} the stair from {:.2f},{:.2f}, {} {} behind", climbs ? "up" : "down",
                                     stair.foot.x, stair.foot.y, runs ? "running" : "walking", behind));
            ASSERT_TRUE(WaitUntilIdle(leader, leads) && WaitUntilIdle(follower, follows));
            leader.StopAllRoutines(), follower.StopAllRoutines();
            const Vec2 from = climbs ? stair.foot : stair.head, to = climbs ? stair.head : stair.foot;
            const Vec2 way = (to - from).Normalized();
            leader.SetPosition(Vec3(from));
            follower.SetPosition(Vec3(from - way * behind));
            bool arrived = false;
            leader.MoveTo(to + way, {});
            runs ? follower.RunTo(to, [&] { arrived = true; }) : follower.MoveTo(to, [&] { arrived = true; });
            Vec2 followerWas = from - way * behind;
            float nearest = stair.Length(), slowest = kRun;
            // Its steps are as slow as its walk: the clip's time that it takes to walk a unit stays as it is at a
            // walk's own pace, or the feet would slide.
            const Skeleton& steps = *follower.GetComponentInChildren<Skeleton>();
            float stepped = 0, walked = 0, clipWas = steps.clipTime();
            for (int frame = 0; frame < 6 * 60 && !arrived; ++frame) {
                game().Step();
                const Vec2 ahead = leader.node().position().xy(), after = follower.node().position().xy();
                if (follower.IsMoving()) slowest = std::min(slowest, Distance(after, followerWas) / kFrame);
                if (follower.IsMoving() && steps.clipTime() > clipWas)
                    stepped += steps.clipTime() - clipWas, walked += Distance(after, followerWas);
                followerWas = after, clipWas = steps.clipTime();
                // From the middle of the steps on, while the one ahead is still on them.
                if (Distance(ahead, from) > stair.Length() / 2 && Distance(ahead, from) < stair.Length())
                    nearest = std::min(nearest, Dot(ahead - after, way));
            }
            EXPECT_GE(nearest, kApart);
            EXPECT_TRUE(arrived);
            EXPECT_GE(slowest, kWalk * 0.4f - 0.01f);
            EXPECT_NEAR(walked / stepped, runs ? kRun : kWalk, 0.05f);
        }
}

TEST_F(Pacing, AFileOfThreeOnAStairIsApartByItsHeadAndArrivesInTime) {
    // Each falls back from the one ahead, the last from one that is itself falling back, a runner too: by the time the
    // first has climbed the stair each is apart from the one ahead, and the last, which cannot pass them on the
    // steps, takes not much longer than at a walk.
    const std::array ids{Enrol()->id, Enrol()->id, Enrol()->id};
    constexpr float kWalk = 1.5f, kApart = 0.6f, kBehind = 0.2f;
    for (const Stair& stair : StairsOfTheSect())
        for (const bool lastRuns : {false, true}) {
            SCOPED_TRACE(fmt::format("up the stair from {:.2f},{:.2f}, the last {}", stair.foot.x, stair.foot.y,
                                     lastRuns ? "running" : "walking"));
            const std::vector<CharacterView*> file = FileOf(ids);
            const Vec2 way = (stair.head - stair.foot).Normalized();
            int arrived = 0, frames = 0, lastArrivedAt = 0;
            for (size_t i = 0; i < file.size(); ++i) {
                file[i]->SetPosition(Vec3(stair.foot - way * (kBehind * static_cast<float>(i))));
                const Vec2 to = stair.head + way * (2 - static_cast<float>(i));
                const auto arrives = [&, last = i == 2] {
                    ++arrived;
                    if (last) lastArrivedAt = frames;
                };
                i == 2 && lastRuns ? file[i]->RunTo(to, arrives) : file[i]->MoveTo(to, arrives);
            }
            std::array nearest{stair.Length(), stair.Length()}; // Of each to the one ahead of it.
            for (; frames < 10 * 60 && arrived < 3; ++frames) {
                game().Step();
                const float first = Dot(file[0]->node().position().xy() - stair.foot, way);
                for (size_t i = 1; i < file.size() && first >= stair.Length() && first < stair.Length() + 1; ++i)
                    nearest[i - 1] =
                        std::min(nearest[i - 1],
                                 Dot(file[i - 1]->node().position().xy() - file[i]->node().position().xy(), way));
            }
            EXPECT_GE(nearest[0], kApart) << "the second behind the first";
            EXPECT_GE(nearest[1], kApart) << "the last behind the second";
            EXPECT_EQ(arrived, 3);
            // The last walks its way at two thirds of a walk's pace at the least.
            const float lastWay = stair.Length() + 2 * kBehind;
            EXPECT_LE(static_cast<float>(lastArrivedAt) / 60, lastWay / kWalk * 1.5f + 0.5f);
        }
}

TEST_F(Pacing, NoneInAFileOfSixOnAStairCrawlsWhicheverWayItGoesAndHoweverFast) {
    // Close on each other's heels, each falls back. Each can fall back from the one ahead only once that one is clear
    // of the one ahead of it, as it walks at most two fifths of its pace until then, so the last waits for all those
    // ahead.
    ExpectNoneCrawls({{{.down = false, .run = false, .length = 6, .behind = 0.2f},
                       {.down = true, .run = false, .length = 6, .behind = 0.2f},
                       {.down = false, .run = true, .length = 6, .behind = 0.2f},
                       {.down = true, .run = true, .length = 6, .behind = 0.2f},
                       {.down = false, .run = false, .length = 6, .behind = 0.35f}}});
}

TEST_F(Pacing, NoneInAFileOfEightGoingUpAStairCrawls) {
    // Those still below the foot fall back as on open ground and come onto the steps a little aside of each other.
    ExpectNoneCrawls({{{.down = false, .run = false, .length = 8, .behind = 0.2f}}});
}

TEST_F(Pacing, EachInAFileOfEightGoingDownAStairIsSlowNoLongerThanTheOnesAheadTakeToGoOnInTurn) {
    // The steps climb steeply and a head is taller than it is wide: in one lane a head is clear of the next but for a
    // brush only some 0.73 apart along them. Set off a tenth apart, the last of eight must fall 4.4 behind the first.
    // Even if each stood until there was room, it would stand about 3 s; as none walks slower than a fifth of its pace,
    // at a walk the last falls back from the first by 1.2 a second at most, and is at half its pace or less for 3.7 s
    // or more. Behind one that walks on at its pace, each falls back at the stair's pace, two fifths of its own, and
    // draws the 0.63 farther back in 0.7 s at a walk, 0.47 s at a run; once clear it walks no faster for a fifth of a
    // second. So none is slow for longer than that for each ahead of it in the file, and a fifth of a second more.
    // They walk on five units past the foot, so that the first do not stop there before the last are off the steps:
    // the file would then queue behind them.
    constexpr float kApart = 0.73f, kByAStair = 0.4f, kHolds = 0.2f;
    const FileOnAStair files[] = {{.down = true, .run = false, .length = 8, .behind = 0.1f, .past = 5},
                                  {.down = true, .run = true, .length = 8, .behind = 0.1f, .past = 5}};
    SetOffOverEachStair(files, [&](const FileOnAStair& each, const Stair&, std::span<CharacterView* const> file) {
        const float inTurn = (kApart - each.behind) / (each.Pace() * (1 - kByAStair));
        const std::vector<float> longest = LongestCrawls(file, each.Pace(), 14 * 60);
        for (size_t i = 1; i < each.length; ++i)
            EXPECT_LE(longest[i], inTurn * static_cast<float>(i) + kHolds) << "walker " << i << " of the file";
    });
}

TEST_F(Pacing, OneOfAFileGoingDownAStairThatHasTakenUpItsPaceOnTheStepsKeepsIt) {
    // Each falls back from the one ahead until their heads are on each other by no more than a brush, and walks on.
    // As the first comes off the steps and bends toward where it goes, its face comes back on the next one's by a
    // hair; were that one to fall back at the stair's pace, each behind it on the steps would fall back once more.
    ExpectNoneFallsBackAgainOnTheSteps({{{.down = true, .run = false, .length = 4, .behind = 0.2f},
                                         {.down = true, .run = true, .length = 4, .behind = 0.2f}}});
}

TEST_F(Pacing, OneComingUpAStairMeetsNoneOfAFileGoingDownHeadOnBetweenItsRails) {
    // Those of the file set off by the stair's head and make for their lane at its foot: down the middle of the steps
    // they would meet the one coming up in its lane, and between the rails neither would have room to step aside.
    ExpectNoneMeetsOneComingUpHeadOn(true);
}

// Disabled: the two meet where neither has room to step to its right, or where one crosses the other's way. Below the
// west stair the climber sets off off the walk map and the file walks to a spot off it, and both come onto it in the
// road to the gate, whose mouth below the foot, between the map's edge and the corner of the lower terrace, is about
// 0.75 wide, hardly more than a head. The climber comes round that corner and makes aslant for its lane on the east of
// the foot, while the file comes off its lane on the west of the foot straight for the mouth: their ways are 0.6 apart
// at the foot and 0.07 at the corner.
// - 0.8 s after: more than a unit from the steps, the climber looks along its heading and not round its bend onto its
//   lane, and sees the first of the file dead ahead. Its right is off the map at the corner, so it steps to its left;
//   the first of the file, with the end of the west rail on its right, sees it step toward its way and steps to its
//   own left. Each steps across the other's way, and their faces pass through each other on the way across. Seen
//   round its bends within two units of a stair, the climber keeps to its way and they pass, but walkers by the east
//   stair then crawl and swing their aims. Reckoning the faces where it is drawn on its way across, at a side-step's
//   pace, mends this case and the next, but on the late sects faces then come onto faces a fifth more often.
// - 2 s after: the first of the file lets the climber cross as it walks to the corner, and walks on as the climber
//   turns the corner toward it. They meet in the mouth, the first of the file stepped to its right as far as the ground
//   lets it and the climber with no room to step either way: only one waiting for the other would keep them apart.
// Below the upper stair the climber's way to its lane on the east of the foot passes under a tip mark at 2.77,2.66,
// and the only step that keeps its face clear of it is to the west, toward the file's lane.
// - 1.3 s after: the climber steps west from under the mark; the first of the file sees it step toward its way and
//   steps to its own left, across the climber's lane, and once the climber is clear of the mark both step back toward
//   their ways at once.
// - 2 s after: idle where the file will pass, the climber first steps out of the file's way to the west; sent off in
//   the middle of that step, it finishes it and then walks back across the file's way. Turned back at once instead, it
//   walks into the file, the mark pushing it west.
// It fails in four of the twelve cases:
//   pacing_test.cpp:172: Expected: (most) <= (kPassing), actual: 0.58084 vs 0.3
//   on the stair from -2.89,-3.47, one coming up 0.8 s after the file set off, heads on each other: walker 0 of the
//   file
// and 0.411536 on the same stair 2 s after (walker 0), 0.851496 on the stair from 3.36,3.75 1.3 s after (walker 0),
// 0.36459 on that stair 2 s after (walker 2).
TEST_F(Pacing, DISABLED_OneComingUpAStairMeetsNoneOfAFileGoingDownHeadOnBelowItsFoot) {
    ExpectNoneMeetsOneComingUpHeadOn(false);
}

/// As on a late sect: from the west, from below and along its foot from the east, seven come onto the east stair's foot
/// within about a second, and go up it in one file.
std::array<Comes, 7> OntoTheEastStairsFoot() {
    return {{
        {{-1.12f, -5.62f}, {16.08f, 1.94f}, 0},
        {{12.35f, -5.88f}, {-1.78f, -0.23f}, 0.48f},
        {{8.24f, -7.93f}, {5.36f, 1.47f}, 1.33f},
        {{7.42f, -7.90f}, {10.84f, 1.58f}, 1.48f},
        {{3.37f, -5.88f}, {12.63f, -1.30f}, 2.43f},
        {{4.21f, -5.66f}, {4.79f, -1.52f}, 2.78f},
        {{6.95f, -4.46f}, {7.72f, 1.25f}, 4.02f},
    }};
}

TEST_F(Pacing, NoneOfSevenWhoComeOntoTheEastStairFromEverySideWithinASecondCrawls) {
    // One that comes up from below behind those ahead keeps its place in the file, though those who come along the foot
    // from the east walk on there, and does not crawl behind each of them in turn. Each walk takes its lane by the
    // game's chance, so the file forms a little differently at each try.
    ExpectNoneCrawls(OntoTheEastStairsFoot(), 16);
}

TEST_F(Pacing, OfSevenWhoComeOntoTheEastStairFromEverySideFewPassThroughEachOther) {
    // By the foot there is little room to step round one who crosses in front, and one lets it cross first: over
    // twelve tries, no more than three pairs a try have their faces more than three tenths on each other while either
    // walks. Walking on into each other's way, about twice as many would.
    constexpr float kPassing = 0.3f;
    constexpr size_t kTries = 12, kPairsATry = 3;
    const std::array<Comes, 7> comers = OntoTheEastStairsFoot();
    std::vector<int> ids;
    while (ids.size() < comers.size()) ids.push_back(Enrol()->id);
    std::vector<std::string> passing;
    for (size_t attempt = 0; attempt < kTries; ++attempt) {
        const std::vector<CharacterView*> file = FileOf(ids);
        for (size_t i = 0; i < file.size(); ++i) file[i]->SetPosition(Vec3(comers[i].from));
        std::set<std::pair<size_t, size_t>> pairs;
        for (int frame = 0; frame < 14 * 60; ++frame) {
            for (size_t i = 0; i < file.size(); ++i)
                if (frame == static_cast<int>(comers[i].after * 60)) file[i]->MoveTo(comers[i].to, {});
            game().Step();
            for (size_t i = 0; i < file.size(); ++i)
                for (size_t j = i + 1; j < file.size(); ++j) {
                    const Vec2 at = file[i]->Body()->position().xy(), there = file[j]->Body()->position().xy();
                    if ((file[i]->IsMoving() || file[j]->IsMoving()) &&
                        FaceAt(at).Intersection(FaceAt(there)).Area() > FaceAt({}).Area() * kPassing &&
                        pairs.insert({i, j}).second)
                        passing.push_back(
                            fmt::format("try {}: walkers {} and {} at {:.2f},{:.2f}", attempt, i, j, at.x, at.y));
                }
        }
    }
    EXPECT_LE(passing.size(), kTries * kPairsATry) << fmt::format("{}", fmt::join(passing, "\n"));
}

TEST_F(Pacing, DISABLED_OfFourWhoMeetAtACrossingInTheOpenNonePassesThroughAnother) {
    // Four set off at once toward a crossing in the open ground south of the east stair, each from the right of the
    // next, a unit and a half from it and a little aside of its middle, and each walks on two units past it. Each way
    // is straight whatever lane it takes, so they meet the same way every time. Were none to let another cross first,
    // none would be more than a tenth on another.
    //
    // Off for now: the ones going north and south each let the one coming from their left cross first, slowing nearly
    // to a stop, but take up their pace again before it is by, and walk on into it:
    //   pacing_test.cpp: Expected: (most) <= (kPassing), actual: 0.415893 vs 0.3
    //   walkers 2 and 3, at 11,-6.75, each 0.2 aside of the crossing's middle
    // and 0.3056 for walkers 0 and 1 at 11,-7, 0.2 aside. Slowed to a fifth of its pace, each edges on to within a face
    // of the other's way, where waiting no longer keeps it clear and it walks on. Were it to wait on there while the
    // other is short of its way, it would stand at the edge of the ways of the ones going east and west, whose faces
    // are 0.4 apart as they pass each other: each steps aside toward one who waits and, kept off its face, back onto
    // the other's (0.311 for walkers 0 and 2 at 11,-6.75, 0.2 aside). Waiting on, a side-step farther short of the
    // other's way, none is more than 0.23 on another; but in a late sect's crowd that much waiting brings more faces
    // onto others than it keeps apart, and the waiting on alone does so too.
    constexpr float kPassing = 0.3f, kFrom = 1.5f, kPast = 2;
    const WalkGraph& ground = WalkMap::Current()->graph();
    const std::array ids{Enrol()->id, Enrol()->id, Enrol()->id, Enrol()->id};
    for (const Vec2 crossing : {Vec2{11, -7}, Vec2{11, -6.75f}})
        for (const float aside : {0.2f, 0.35f}) {
            SCOPED_TRACE(
                fmt::format("at {},{}, each {} aside of the crossing's middle", crossing.x, crossing.y, aside));
            const std::vector<CharacterView*> four = FileOf(ids);
            // East, north, west and south, each turned a quarter from the one before.
            const std::array<Vec2, 4> headings{Vec2{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            for (size_t i = 0; i < four.size(); ++i) {
                const Vec2 heading = headings[i], right{heading.y, -heading.x};
                const Vec2 from = crossing - heading * kFrom + right * aside,
                           to = crossing + heading * kPast + right * aside;
                ASSERT_TRUE(ground.IsWalkable(from));
                for (const float lane : {0.f, kWidestLane}) ASSERT_EQ(WayInLane(from, to, lane), std::vector{to});
                four[i]->SetPosition(Vec3(from));
                four[i]->MoveTo(to, {});
            }
            float most = 0;
            std::string who;
            for (int frame = 0; frame < 4 * 60; ++frame) {
                game().Step();
                for (size_t i = 0; i < four.size(); ++i)
                    for (size_t j = i + 1; j < four.size(); ++j) {
                        const Rect both = FaceAt(four[i]->Body()->position().xy())
                                              .Intersection(FaceAt(four[j]->Body()->position().xy()));
                        if (both.Area() / FaceAt({}).Area() > most)
                            most = both.Area() / FaceAt({}).Area(), who = fmt::format("walkers {} and {}", i, j);
                    }
            }
            EXPECT_LE(most, kPassing) << who;
        }
}

TEST_F(Pacing, NoneOfThoseWhoComeToTheEastStairsFootFromEverySideAtOnceCrawls) {
    // As on a late sect: many come to the east stair's foot at once, from below and along it from either side, to go
    // up it, as others come down its steps and cross the ground below. Those about to go up take their places in one
    // file as they go onto the steps, the one nearer the lowest step first. One that fell back at the stair's pace from
    // each that came nearer it along its heading, as they fell back behind each other, would crawl behind them all.
    const std::array<Comes, 18> comers{{
        {{11.506f, 0.904f}, {7.78f, -8.00f}, 0},
        {{12.787f, -0.675f}, {-0.78f, -7.03f}, 1.58f},
        {{14.658f, -8.341f}, {6.00f, 0.58f}, 1.60f},
        {{13.963f, -7.143f}, {11.48f, 1.10f}, 2.23f},
        {{11.510f, -8.044f}, {-2.14f, 0.80f}, 3.80f},
        {{1.077f, 7.490f}, {3.20f, -7.97f}, 4.25f},
        {{-1.665f, -5.713f}, {11.42f, -0.69f}, 4.41f},
        {{6.858f, -9.179f}, {12.79f, -0.68f}, 4.91f},
        {{5.821f, -8.063f}, {16.71f, 0.64f}, 5.70f},
        {{17.008f, -7.253f}, {12.07f, 6.58f}, 6.03f},
        {{4.352f, -8.239f}, {16.01f, 1.69f}, 6.18f},
        {{3.173f, -0.341f}, {6.12f, -8.53f}, 6.20f},
        {{6.399f, -0.375f}, {4.76f, -9.13f}, 6.60f},
        {{4.827f, -6.217f}, {14.70f, -0.49f}, 6.93f},
        {{14.096f, -6.082f}, {13.15f, 6.54f}, 7.11f},
        {{4.299f, -5.753f}, {0.50f, 6.43f}, 7.55f},
        {{9.722f, -7.391f}, {-1.67f, 2.48f}, 7.93f},
        {{-0.441f, -5.445f}, {17.64f, 2.04f}, 9.68f},
    }};
    ExpectNoneCrawls(comers, 18);
}

TEST_F(Pacing, NoneOfSixWhoComeDownOntoTheEastStairsHeadFromEverySideCrawls) {
    // As on a late sect: one comes down onto the east stair's head along the stair's line, and five others come onto
    // the head far off that line within two seconds, and all go down the stair in one file. The one on the stair's
    // line keeps its place, and does not crawl behind each who cuts in ahead of it in turn.
    const std::array<Comes, 6> comers{{
        {{5.247f, 0.426f}, {4.84f, -5.33f}, 0},
        {{4.840f, 0.267f}, {7.12f, -5.37f}, 0.27f},
        {{7.003f, 0.202f}, {5.30f, -5.36f}, 0.35f},
        {{7.927f, -0.617f}, {5.06f, -5.33f}, 0.63f},
        {{5.037f, 0.343f}, {5.81f, -5.34f}, 0.87f},
        {{5.038f, 0.342f}, {5.87f, -5.35f}, 1.88f},
    }};
    ExpectNoneCrawls(comers, 12);
}

TEST_F(Pacing, OneComingDownOntoTheEastStairsHeadBehindAnotherDoesNotCrawlAsOthersCutInAlongTheHead) {
    // As on a late sect: one comes down towards the east stair's head from above, a few steps behind one who comes
    // along the head from the west and turns down the steps; two more come along it from the west, one from the east
    // and two from above, and all go down in one file, while three others climb the stair. The one from above, falling
    // back behind the first while still on the open ground above the head, keeps its place in the file: those who come
    // along the head fall back behind it as they turn down, and do not walk onto its face and turn down in front of it,
    // each in turn.
    const std::array<Comes, 10> comers{{
        {{3.517f, -1.494f}, {18.56f, -6.57f}, 0.3f},
        {{5.487f, -4.314f}, {4.36f, -1.41f}, 0},
        {{8.498f, 0.265f}, {14.10f, -6.08f}, 0.57f},
        {{5.208f, 0.485f}, {3.23f, -5.86f}, 0.93f},
        {{4.759f, -5.487f}, {16.31f, -0.94f}, 1.05f},
        {{8.478f, -1.433f}, {5.60f, -8.97f}, 1.15f},
        {{3.509f, -0.896f}, {16.76f, -8.26f}, 1.18f},
        {{5.894f, -5.494f}, {17.80f, 2.52f}, 1.47f},
        {{3.516f, -0.922f}, {11.25f, -7.15f}, 1.5f},
        {{5.001f, 0.498f}, {6.10f, -6.88f}, 3.88f},
    }};
    ExpectNoneCrawls(comers, 14);
}

/// As on a late sect: one comes down onto the east stair's head from the west, well beside its steps and heading across
/// the stair's line, while others come onto the head from above and from the east, one comes round from beside the
/// steps below and turns down ahead of it, and others climb the stair.
std::array<Comes, 23> AcrossTheEastStairsHead() {
    return {{
        {{5.589f, -0.843f}, {4.76f, -9.13f}, 0},      {{5.244f, -4.846f}, {15.40f, 6.23f}, 0},
        {{5.592f, 0.003f}, {10.91f, 6.68f}, 0},       {{3.309f, -0.710f}, {0.67f, -0.39f}, 0},
        {{9.243f, -0.463f}, {17.19f, 0.72f}, 0},      {{5.427f, -2.721f}, {10.27f, -7.80f}, 0},
        {{4.267f, -1.849f}, {12.07f, -6.24f}, 3.67f}, {{2.772f, -1.702f}, {13.72f, -7.60f}, 0.25f},
        {{3.484f, -1.970f}, {16.76f, -8.26f}, 0.78f}, {{5.774f, -5.401f}, {17.82f, 2.60f}, 1.00f},
        {{9.295f, -0.252f}, {5.53f, -7.34f}, 1.05f},  {{5.035f, -5.228f}, {7.84f, 0.23f}, 1.10f},
        {{6.885f, -0.213f}, {0.35f, -6.69f}, 1.38f},  {{5.647f, -5.394f}, {1.58f, 7.38f}, 1.60f},
        {{6.071f, 0.979f}, {4.19f, -6.00f}, 1.97f},   {{3.822f, 0.557f}, {17.14f, -7.25f}, 2.03f},
        {{5.726f, -5.402f}, {15.73f, 1.13f}, 2.25f},  {{7.047f, 0.813f}, {18.56f, -6.57f}, 2.62f},
        {{6.795f, -5.401f}, {16.64f, -1.06f}, 3.22f}, {{9.363f, -0.374f}, {1.76f, -6.98f}, 5.07f},
        {{2.819f, -1.375f}, {5.16f, -5.33f}, 5.45f},  {{9.731f, -1.696f}, {6.63f, -7.47f}, 5.65f},
        {{9.730f, -1.600f}, {7.78f, -8.00f}, 6.13f},
    }};
}

TEST_F(Pacing, OneComingAcrossTheEastStairsHeadFromItsSideDoesNotCrawlBehindThoseHigherUpBesideIt) {
    // Those who come onto the head higher up, nearer the stair's line, are ahead of the one from the west along its
    // heading but not down the steps, and it does not fall back behind each of them in turn.
    ExpectNoneCrawls(AcrossTheEastStairsHead(), 16);
}

TEST_F(Pacing, DISABLED_NoneGoingDownOntoTheEastStairsHeadWalksOnAtItsPaceWithItsFaceOnThatOfOneAheadOfIt) {
    // In the same scene, one going down onto the head or its steps that has ahead of it, along its heading, one whose
    // face its own is on by more than a brush falls back, or the other does; it does not walk on at its pace. Most of
    // the faults are at the head's west corner, where those from the west meet those from above and from the east.
    // About half are two more than 90 degrees apart in heading, both about to turn down the steps, of whom neither is
    // ahead of the other, and both walk on. The rest are two side by side at the head, the other already falling back
    // behind the one at its pace, which walks on across its face. Letting the one farther down the steps go first of
    // two so far apart in heading fails a third fewer tries, but those who fall back then linger at the head, where
    // those coming up the stair walk onto them, and faces on faces in the scene rise by about a seventh.
    constexpr float kWalk = 1.5f, kPassing = 0.3f, kNear = 1;
    const std::array<Comes, 23> comers = AcrossTheEastStairsHead();
    std::vector<int> ids;
    while (ids.size() < comers.size()) ids.push_back(Enrol()->id);
    const std::vector<Stair> stairs = StairsOfTheSect();
    const Stair& east = *std::ranges::min_element(stairs, {}, [](const Stair& stair) {
        return Distance(stair.head, Vec2{6.5f, -1.5f});
    });
    const Vec2 down = (east.foot - east.head).Normalized();
    // On its steps or within a unit of its head, going down.
    const auto goesDown = [&](const CharacterView* view) {
        const Vec2 feet = view->node().position().xy();
        return view->IsMoving() && Dot(view->Velocity(), down) > 0 && east.Along(feet) > 0 &&
               east.Along(feet) < east.Length() + kNear && east.Aside(feet) < east.rails + kNear;
    };
    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE(fmt::format("try {}", attempt));
        const std::vector<CharacterView*> file = FileOf(ids);
        for (size_t i = 0; i < file.size(); ++i) file[i]->SetPosition(Vec3(comers[i].from));
        float most = 0;
        std::string who;
        for (int frame = 0; frame < 16 * 60; ++frame) {
            for (size_t i = 0; i < file.size(); ++i)
                if (frame == static_cast<int>(comers[i].after * 60)) file[i]->MoveTo(comers[i].to, {});
            game().Step();
            for (size_t i = 0; i < file.size(); ++i)
                for (size_t j = 0; j < file.size(); ++j) {
                    // The one at its pace, and the one ahead of it along its heading whose face it is on.
                    if (i == j || !goesDown(file[i]) || !goesDown(file[j]) ||
                        file[i]->Velocity().Length() < kWalk * 0.95f)
                        continue;
                    const Vec2 at = file[i]->Body()->position().xy(), there = file[j]->Body()->position().xy();
                    if (Dot(there - at, file[i]->Velocity()) <= 0) continue;
                    if (const float share = FaceAt(at).Intersection(FaceAt(there)).Area() / FaceAt({}).Area();
                        share > most)
                        most = share,
                        who = fmt::format("walker {} at {:.2f},{:.2f} at its pace, onto walker {} at "
                                          "{:.2f},{:.2f} at {:.2f}",
                                          i, at.x, at.y, j, there.x, there.y, file[j]->Velocity().Length() / kWalk);
                }
        }
        EXPECT_LE(most, kPassing) << who;
    }
}

TEST_F(Pacing, OneComingDownOntoTheEastStairsHeadDoesNotCrawlBehindThoseWhoCutAcrossItsHeadingFromAbove) {
    // As on a late sect: three come down onto the east stair's head from the north-east in a file, while others come
    // down onto it from above at full pace, cutting in across the file's heading just ahead of it, and others climb
    // the stair. Each who cuts in hardly draws away along the file's heading, as it walks nearly across it, yet it
    // clears the file's way as it walks on: the one it cuts in front of does not all but stop behind it, and the one
    // behind that does not crawl.
    const std::array<Comes, 22> comers{{
        {{6.546f, -1.196f}, {16.76f, -8.26f}, 0},     {{9.855f, -0.071f}, {14.66f, -8.34f}, 0},
        {{8.906f, -0.284f}, {12.86f, -7.69f}, 0},     {{8.202f, -1.448f}, {3.65f, -1.58f}, 1.68f},
        {{3.864f, 3.162f}, {4.53f, -7.76f}, 0},       {{3.343f, 4.174f}, {1.45f, -6.84f}, 0},
        {{5.040f, 0.915f}, {10.22f, -6.04f}, 0},      {{0.672f, -0.389f}, {9.77f, -7.41f}, 1.15f},
        {{4.879f, -0.656f}, {15.54f, -7.23f}, 1.03f}, {{4.874f, -1.546f}, {16.06f, -9.06f}, 0.85f},
        {{6.051f, 1.629f}, {16.31f, -0.94f}, 2.28f},  {{11.487f, 1.216f}, {7.53f, 0.22f}, 0.6f},
        {{6.422f, 0.841f}, {14.81f, 1.94f}, 0},       {{5.989f, -1.907f}, {16.01f, -6.32f}, 0},
        {{14.750f, 0.960f}, {1.05f, -1.52f}, 0},      {{14.044f, 0.495f}, {13.09f, -5.08f}, 0},
        {{8.525f, -4.765f}, {3.95f, -0.48f}, 0},      {{5.512f, -4.169f}, {14.70f, -0.49f}, 0},
        {{5.781f, -3.315f}, {12.41f, 5.93f}, 0},      {{5.704f, -7.186f}, {-1.36f, 2.61f}, 0},
        {{4.918f, -3.569f}, {11.58f, -6.96f}, 0},     {{5.758f, -5.330f}, {1.44f, -0.81f}, 0.68f},
    }};
    ExpectNoneCrawls(comers, 9);
}

TEST_F(Pacing, OfWalkersALittleApartInHeadingOnlyThoseBehindFallBack) {
    struct Walker {
        Vec2 at;
        float degrees; ///< The heading, counterclockwise from the east.
        bool fallsBack;
    };
    constexpr float kPace = 1.5f, kFrame = 1.f / 60;
    const Vec2 ground{2, -7.5f};
    const std::vector<std::pair<std::string, std::vector<Walker>>> cases{
        {"the one behind, turned away from the other", {{{0, 0}, 0, true}, {{0.21f, -0.45f}, 30, false}}},
        {"the one behind, turned toward the other", {{{0, 0}, 0, false}, {{0.04f, -0.5f}, 30, true}}},
        {"a file of three", {{{0, 0}, 0, true}, {{0.4f, 0}, 0, true}, {{0.8f, 0}, 0, false}}},
        {"a chain of three, the first turned aside",
         {{{0, 0}, 0, true}, {{0.6f, 0.4f}, 0, true}, {{0.8f, -0.3f}, 20, false}}},
        {"two who meet", {{{0, 0}, 0, false}, {{0.4f, 0.1f}, 180, false}}},
        {"two who meet a little askew", {{{0, 0}, 10, false}, {{0.4f, -0.1f}, 200, false}}},
    };
    const std::array ids{Enrol()->id, Enrol()->id, Enrol()->id};
    for (const auto& [what, walkers] : cases) {
        SCOPED_TRACE(what);
        std::vector<CharacterView*> views;
        for (size_t i = 0; i < walkers.size(); ++i) {
            CharacterView& view = *controller(ids[i]).characterView();
            ASSERT_TRUE(WaitUntilIdle(view, ids[i]));
            view.StopAllRoutines();
            views.push_back(&view);
        }
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float radians = walkers[i].degrees * std::numbers::pi_v<float> / 180;
            views[i]->SetPosition(Vec3(ground + walkers[i].at));
            views[i]->MoveTo(ground + walkers[i].at + Vec2{std::cos(radians), std::sin(radians)} * 2, {});
        }
        // A frame to see who is behind, and one to walk at that pace.
        game().Step();
        std::vector<Vec2> were(views.size());
        std::ranges::transform(views, were.begin(),
                               [](const CharacterView* view) { return view->node().position().xy(); });
        game().Step();
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float pace = Distance(views[i]->node().position().xy(), were[i]) / kFrame;
            EXPECT_EQ(pace < kPace * 0.9f, walkers[i].fallsBack) << "walker " << i << " at a pace of " << pace;
        }
    }
}

TEST_F(Pacing, OneThatComesUpOnTheEdgeOfAFaceAheadHoldsItsPaceUntilClearlyApart) {
    // One a little askew of the walker behind draws away along its own way more slowly than that one walks, and faster
    // than that one falls back; in a file on a stair each walks as fast as the one ahead lets it. The one behind comes
    // up on the edge of the face ahead and falls back, is clear and walks on, and comes up again. It never takes up
    // again within a fifth of a second the pace it has just left: its pace would flicker, and its side-step, which
    // looks ahead at that pace, would misjudge where it will be.
    struct Askew {
        std::string what;
        Vec2 ahead; ///< Where the one ahead sets off from, from the one behind.
        float degrees;
    };
    const std::vector<Askew> pairs{
        {"turned away from the one behind", {0.7f, -0.3f}, 30},
        {"turned a little away, beside the one behind", {0.7f, -0.2f}, 20},
        {"turned toward the one behind", {0.7f, 0.3f}, -30},
    };
    const std::array ids{Enrol()->id, Enrol()->id, Enrol()->id};
    for (const auto& [what, ahead, degrees] : pairs) {
        SCOPED_TRACE(what);
        const std::vector<CharacterView*> pair = FileOf(std::span(ids).first(2));
        const Vec2 ground{2, -7.5f};
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        pair[0]->SetPosition(Vec3(ground + ahead));
        pair[0]->MoveTo(ground + ahead + Vec2{std::cos(radians), std::sin(radians)} * 4, {});
        pair[1]->SetPosition(Vec3(ground));
        pair[1]->MoveTo(ground + Vec2{4, 0}, {});
        const auto [flickers, fellBack] = Flickers(pair, 2);
        EXPECT_GT(fellBack, 0) << "none came up on the face ahead";
        EXPECT_THAT(flickers, testing::IsEmpty());
    }
    for (const Stair& stair : StairsOfTheSect())
        for (const bool down : {false, true}) {
            SCOPED_TRACE(fmt::format("a file of three {} the stair from {:.2f},{:.2f}", down ? "down" : "up",
                                     stair.foot.x, stair.foot.y));
            const std::vector<CharacterView*> file = FileOf(ids);
            const Vec2 from = down ? stair.head : stair.foot, to = down ? stair.foot : stair.head;
            const Vec2 way = (to - from).Normalized();
            for (size_t i = 0; i < file.size(); ++i) {
                file[i]->SetPosition(Vec3(from - way * (0.2f * static_cast<float>(i))));
                file[i]->MoveTo(to + way * 2, {});
            }
            const auto [flickers, fellBack] = Flickers(file, 6);
            EXPECT_GT(fellBack, 0) << "none came up on the face ahead";
            EXPECT_THAT(flickers, testing::IsEmpty());
        }
    // One that sets off where another did, so soon after it that it is on its face and falls back on the steps, or half
    // a second after, on the edge of it. Once it walks at its pace again, its face a brush on the other's as heads may
    // be on a stair, it holds that pace as the two step off the stair one behind the other, where it would otherwise
    // fall back for a moment, walk on, and fall back again; as long as the one ahead walks on its way, not turning off
    // across the other's.
    constexpr float kSame = 0.05f, kStraightOn = 0.99f;
    for (const Stair& stair : StairsOfTheSect())
        for (const bool down : {false, true})
            for (const float after : {1.f / 60, 1.f / 30, 0.5f}) {
                SCOPED_TRACE(fmt::format("{} the stair from {:.2f},{:.2f}, the one behind {:.2f} s after",
                                         down ? "down" : "up", stair.foot.x, stair.foot.y, after));
                const std::vector<CharacterView*> pair = FileOf(std::span(ids).first(2));
                CharacterView &ahead = *pair[0], &behind = *pair[1];
                const Vec2 from = down ? stair.head : stair.foot, to = down ? stair.foot : stair.head;
                const Vec2 way = (to - from).Normalized();
                ahead.SetPosition(Vec3(from)), behind.SetPosition(Vec3(from));
                ahead.MoveTo(to + way * 2, {});
                game().Wait(after);
                behind.MoveTo(to + way * 2, {});
                bool atItsPace = false;
                std::vector<std::string> slowed;
                for (int frame = 0; frame < 6 * 60 && ahead.IsMoving(); ++frame) {
                    const float was = behind.Velocity().Length();
                    game().Step();
                    const float now = behind.Velocity().Length(), along = stair.Along(behind.node().position().xy());
                    const bool offTheStair = along < 0 || along > stair.Length();
                    const bool straightOn =
                        Dot(ahead.Velocity().Normalized(), behind.Velocity().Normalized()) > kStraightOn;
                    if (atItsPace && now < was - kSame && offTheStair && straightOn)
                        slowed.push_back(fmt::format("from {:.2f} to {:.2f}, {:.2f} along the stair", was, now, along));
                    atItsPace = atItsPace || now >= behind.Pace() - kSame;
                }
                EXPECT_THAT(slowed, testing::IsEmpty());
            }
}

TEST_F(Pacing, OneWalksOnAtItsPaceByAnotherThatStopsShortOfItsWay) {
    // One comes up from the edge of the grounds toward the walker's way and stops short of it. It never crosses, and
    // the walker does not slow to let it by: it walks on at its pace, its face never more than three tenths on the
    // other's.
    constexpr float kPassing = 0.3f;
    const Vec2 ground{2, -6};
    const std::array ids{Enrol()->id, Enrol()->id};
    for (const float shortBy : {0.6f, 0.4f, 0.2f}) {
        SCOPED_TRACE(fmt::format("{} short of its way", shortBy));
        const std::vector<CharacterView*> pair = FileOf(ids);
        CharacterView &walker = *pair[0], &comer = *pair[1];
        walker.SetPosition(Vec3(ground + Vec2{-2, 0}));
        walker.MoveTo(ground + Vec2{3, 0}, {});
        comer.SetPosition(Vec3(ground + Vec2{0, -1.9f}));
        comer.MoveTo(ground + Vec2{0, -shortBy}, {});
        float slowest = 1, most = 0;
        for (int frame = 0; frame < 4 * 60 && walker.IsMoving(); ++frame) {
            game().Step();
            slowest = std::min(slowest, walker.Share());
            const Rect both =
                FaceAt(walker.Body()->position().xy()).Intersection(FaceAt(comer.Body()->position().xy()));
            most = std::max(most, both.Area() / FaceAt({}).Area());
        }
        EXPECT_EQ(slowest, 1) << "at " << slowest << " of its pace at the slowest";
        EXPECT_LE(most, kPassing);
    }
}

} // namespace
} // namespace Moxhaven::Game
