// How the figures of a sect that the bot has played stand on the grounds, as a player sees them: apart from each other,
// their faces clear of the tip marks, and in front of a building only when they stand in front of it.

#include "base/enum_names.h"
#include "dev/driver.h"
#include "dev/game_start.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/navigation/walk_map.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/sect_test.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_loader.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"
#include "game/disciples/world/way_ahead.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/model/random_way_points.h"
#include "game/model/saved/recruit_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "support/bot_sect.h"
#include "support/sanitizer.h"
#include "support/temporary_folder.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>

namespace Moxhaven::Game {
namespace {

namespace fs = std::filesystem;

/// As the figures are drawn, about their feet: the whole body, and the face under the hair.
Rect BodyAt(Vec2 feet) {
    return {feet.x - 0.3f, feet.y, 0.6f, 1.3f};
}

/// The lowest point of an outline at `x`, which is where a building meets the ground in front.
std::optional<float> BaseLineAt(const Polygon& footprint, float x) {
    const Rect bounds = footprint.bounds();
    if (x <= bounds.x || x >= bounds.max().x) return std::nullopt;
    for (float y = bounds.y; y < bounds.max().y; y += 0.02f)
        if (footprint.Contains({x, y})) return y;
    return std::nullopt;
}

struct Building {
    std::string name;
    Rect drawn;
    SpritePtr look;
    float sortedAt; ///< Figures lower on the map than this are drawn in front.
    Polygon footprint;

    /// Whether feet there are drawn behind it and under its picture, where it is opaque across as much of its row as
    /// the feet are wide or it is clear above them: a pole thinner than the feet, going on up over the figure, is drawn
    /// over it without hiding its feet.
    bool Hides(Vec2 feet) const {
        constexpr float kFeet = 0.2f, kChest = 0.6f;
        const auto opaque = [&](Vec2 at) {
            return look->AlphaAt({(at.x - drawn.x) / drawn.width, (at.y - drawn.y) / drawn.height}) > 0.5f;
        };
        if (feet.y <= sortedAt || !drawn.Contains(feet) || !opaque(feet)) return false;
        const float texel = drawn.width / static_cast<float>(look->rect.width);
        float left = feet.x, right = feet.x;
        while (right - left < kFeet && opaque({left - texel, feet.y})) left -= texel;
        while (right - left < kFeet && opaque({right + texel, feet.y})) right += texel;
        // The chest as high as the picture's texels reach it, as the game reads the picture.
        const float chest = std::ceil(kChest / texel) * texel;
        return right - left >= kFeet - texel || !opaque({feet.x, feet.y + chest});
    }
};

std::vector<Building> Buildings() {
    std::vector<Building> buildings;
    for (const Ref<FacilityView>& view : Scene::FindComponents<FacilityView>()) {
        const Ref<Node> footprint = Scene::Find("WalkMap/" + view->node().name() + "Footprint");
        if (!footprint) continue;
        for (const Ref<SpriteRenderer>& look : view->node().GetComponentsInChildren<SpriteRenderer>()) {
            if (!look->sprite || look->order != 0 || look->node().name().find("Level") != 0) continue;
            const Rect bounds = look->sprite->bounds();
            const Affine& toWorld = look->node().localToWorld();
            buildings.push_back({view->node().name(),
                                 Rect::FromCorners(toWorld.Point(bounds.min() / PIXELS_PER_UNIT),
                                                   toWorld.Point(bounds.max() / PIXELS_PER_UNIT)),
                                 look->sprite, toWorld.origin.y, footprint->GetComponent<WalkObstacle>()->outline});
        }
    }
    return buildings;
}

struct Figure {
    CharacterStateID state;
    int id;
    Vec2 feet; ///< As drawn, which a walker's side-step moves off its way.
    bool walking;
    float shown;
    Ref<CharacterView> view; ///< Where it will be drawn, as it walks on and steps aside.

    /// Who it is, doing what and where, as a fault names it; told only when one is seen.
    std::string Who() const {
        return fmt::format("{} {} {}at {:.2f},{:.2f}", EnumName(state), id, walking ? "walking " : "", feet.x, feet.y);
    }
};

/// As `each` is drawn now.
Figure FigureOf(const CharacterController& each) {
    const Ref<CharacterView>& view = each.characterView();
    return {each.CurState(), each.CharacterId(), view->Body()->position().xy(), view->IsMoving(), view->Shown(), view};
}

std::vector<Figure> Figures() {
    std::vector<Figure> figures;
    for (const Ref<CharacterController>& each : MainGameMgr::S().characterMgr()->CharacterControllerList())
        if (each->CurState() != CharacterStateID::Battle && each->characterView()->Body()->activeInHierarchy())
            figures.push_back(FigureOf(*each));
    return figures;
}

/// Whether the picture of a building, of a level or a ruin, hides the feet of a walker within a fifth of a second of
/// where they are drawn, the time in which it fades, or more as the edge of a picture is drawn softly: ahead where it
/// will be drawn as it walks on, held where it is drawn aside or stepping toward its side or back onto its way, and on
/// its way wherever it would be drawn in a building's wall there, as it is then; or where the walker last had its feet
/// hidden, so short a while ago, no farther off than it could have walked and stepped aside since, whichever way its
/// way has turned. Frame by frame, as the walker looks: the tip of a post may be thinner than its walk in a frame and a
/// half.
bool HiddenNear(const Figure& walker, std::span<const DrawnPicture> pictures) {
    const auto hidden = [&](Vec2 there) {
        return std::ranges::any_of(pictures, [&](const DrawnPicture& picture) {
            const Rect& drawn = picture.bounds;
            return picture.building && there.y > picture.sortedAt && drawn.Contains(there) &&
                   picture.look->AlphaAt({(there.x - drawn.x) / drawn.width, (there.y - drawn.y) / drawn.height}) >
                       0.3f;
        });
    };
    constexpr float kNear = 0.3f, kEach = WayAhead::kEach, kHair = 0.01f;
    const CharacterView& view = *walker.view;
    const Vec2 lastHidden = view.FeetLastHidden();
    const auto since = static_cast<float>(view.FeetHiddenFor());
    if (since <= kNear && Distance(lastHidden, walker.feet) <= (view.Pace() + kAsidePace) * since + kHair &&
        hidden(lastHidden))
        return true;
    const DrawnGrounds grounds;
    for (float t = 0; t <= kNear; t += kEach) {
        const Vec2 onTheWay = view.WhereIn(t);
        const auto drawn = [&](Vec2 aside) {
            return grounds.InWall(onTheWay + aside) && !grounds.InWall(onTheWay) ? onTheWay : onTheWay + aside;
        };
        if (hidden(drawn(view.DrawnAside())) ||
            hidden(drawn(Toward(view.DrawnAside(), view.AsideAim(), kAsidePace * t))))
            return true;
    }
    return false;
}

/// The pictures of the buildings, as they are drawn now.
std::vector<DrawnPicture> ShownPictures() {
    std::vector<DrawnPicture> pictures;
    for (const Ref<FacilityView>& view : Scene::FindComponents<FacilityView>())
        std::ranges::copy(view->ShownPictures(), std::back_inserter(pictures));
    return pictures;
}

/// What is seen wrong, each fault named so that the same one seen again counts once.
struct Faults {
    std::set<std::string> tangled;
    /// Walkers that pass through another's face, against how many times a walker was looked at.
    std::set<std::string> passing;
    int walkersSeen = 0;
};

/// Those fully in sight, of `figures`.
std::vector<Figure> InSight(std::vector<Figure> figures) {
    std::erase_if(figures, [](const Figure& figure) { return figure.shown < 1; });
    return figures;
}

/// Walkers in sight, counted each time, and those that pass through another's face. A walker's face may brush
/// another's as it steps aside; more than three tenths on it is passing through.
void LookAtPassing(Faults& faults, std::span<const Figure> inSight) {
    faults.walkersSeen += static_cast<int>(std::ranges::count_if(inSight, &Figure::walking));
    for (size_t i = 0; i < inSight.size(); ++i) {
        const Figure& figure = inSight[i];
        for (const Figure& other : inSight.subspan(i + 1)) {
            if (!figure.walking && !other.walking) continue;
            const float share =
                FaceAt(figure.feet).Intersection(FaceAt(other.feet)).Area() / FaceAt(figure.feet).Area();
            if (share > 0.3f)
                faults.passing.insert(
                    fmt::format("{} and {}: faces {:.0f}% on each other", figure.Who(), other.Who(), share * 100));
        }
    }
}

/// Those walking pass by, and are looked at every time; those standing only when `standing` says so.
void Look(Faults& faults, bool standing) {
    std::vector<Figure> figures = Figures();
    std::vector<Rect> marks;
    for (const Ref<FacilityView>& view : Scene::FindComponents<FacilityView>())
        if (const auto mark = view->ShownTipBounds(); mark && view->TipOpacity() > 0.5f) marks.push_back(*mark);
    const std::vector<DrawnPicture> pictures = ShownPictures();
    const std::vector<Building> buildings = Buildings();

    // One that has gone out of sight behind a building is not seen on anything; in the open it must be seen. One that
    // fades, for a fifth of a second, is on its way.
    for (const Figure& figure : figures)
        if (figure.shown == 0 && !HiddenNear(figure, pictures))
            faults.tangled.insert(fmt::format("{}: out of sight where nothing hides it", figure.Who()));
    figures = InSight(std::move(figures));
    LookAtPassing(faults, figures);

    for (size_t i = 0; i < figures.size(); ++i) {
        const Figure& figure = figures[i];
        const Vec2 feet = figure.feet;
        const bool walking = figure.walking;
        if (standing && !walking)
            for (const Figure& other : std::span(figures).subspan(i + 1)) {
                const float share = FaceAt(feet).Intersection(FaceAt(other.feet)).Area() / FaceAt(feet).Area();
                if (!other.walking && share > 0.2f)
                    faults.tangled.insert(
                        fmt::format("{} and {}: faces {:.0f}% on each other", figure.Who(), other.Who(), share * 100));
            }
        if (!standing && !walking) continue;
        for (const Rect& mark : marks)
            if (FaceAt(feet).Overlaps(mark))
                faults.tangled.insert(
                    fmt::format("{}: a tip mark at {:.2f},{:.2f} on the face", figure.Who(), mark.x, mark.y));
        for (const Building& building : buildings) {
            if (!BodyAt(feet).Overlaps(building.drawn)) continue;
            if (building.Hides(feet))
                faults.tangled.insert(
                    fmt::format("{}: its feet hidden by {}, it seems to stand on it", figure.Who(), building.name));
            const std::optional<float> base = BaseLineAt(building.footprint, feet.x);
            if (!base) continue;
            // Within a hair of either line, neither way of drawing it looks wrong.
            constexpr float kHair = 0.05f;
            const bool drawnInFront = feet.y < building.sortedAt, standsInFront = feet.y < *base;
            if (drawnInFront != standsInFront && std::abs(feet.y - building.sortedAt) > kHair &&
                std::abs(feet.y - *base) > kHair)
                faults.tangled.insert(fmt::format("{}: drawn {} {}, but stands {} it", figure.Who(),
                                                  drawnInFront ? "in front of" : "behind", building.name,
                                                  standsInFront ? "in front of" : "behind"));
        }
    }
}

class FiguresApartBehindABuilding : public SectTest {};

TEST_F(FiguresApartBehindABuilding, OneFadingAsItStepsBackOntoItsWayUnderARoofIsHiddenThere) {
    // Along the back of the first east living room's ruin, just inside where its picture hides the ground, drawn a
    // little aside of its way in the open: as it steps back onto its way, its feet go under the picture. It fades
    // first, while its feet are still in the open and off its heading, and is out of sight there as a player sees it.
    const int id = Enrol()->id;
    CharacterView& walker = *controller(id).characterView();
    int fadedInTheOpen = 0;
    const Vec2 from{10.45f, 0.225f}, to{9.5f, 0.41f}, right = Vec2{to.y - from.y, from.x - to.x}.Normalized();
    for (const float aside : {0.08f, 0.1f, 0.12f}) {
        SCOPED_TRACE(fmt::format("drawn {} aside", aside));
        walker.StopAllRoutines();
        walker.SetShown(1);
        walker.SetPosition(Vec3(from));
        walker.StepTo(to, {});
        walker.DrawAside(right * aside), walker.AimAside(right * aside);
        for (int frame = 0; frame < 30; ++frame) {
            game().Step();
            const Figure figure = FigureOf(controller(id));
            if (figure.shown > 0 || DrawnGrounds().OutOfSight(figure.feet)) continue;
            ++fadedInTheOpen;
            EXPECT_TRUE(HiddenNear(figure, ShownPictures())) << figure.Who() << ": out of sight where nothing hides it";
        }
    }
    EXPECT_GT(fadedInTheOpen, 0);
}

/// A game on a copy of the bot's `sect` in `folder`, the morning after its `days` of play, in English.
Driver::Options OnACopyOf(const fs::path& sect, int days, const TemporaryFolder& folder) {
    fs::copy(sect, folder.path(), fs::copy_options::recursive);
    fs::remove(folder.path() / ".lock");
    return {.dataDir = folder.path(),
            .now = DateTime{2026, 3, 2, 10}.AddSeconds(days * 86400.0),
            .language = SystemLanguage::English};
}

/// A game on a copy of a sect that the bot played for `days`, at its main menu.
struct SectOnACopy {
    TemporaryFolder folder;
    Driver driver;

    SectOnACopy(const fs::path& sect, int days) : driver(OnACopyOf(sect, days, folder)) {
        driver.Boot();
        ReachMainMenu(driver);
    }
    SectOnACopy(int days, std::string_view language) : SectOnACopy(BotSect(days, language), days) {}
};

/// Plays `look` on a mid sect in Chinese and on a late one in English, each on a copy at its main menu. A month of play
/// is too long for the bot under a sanitizer, so there it looks at the mid sect only.
template <typename Look>
void InAMidAndALateSect(Look look) {
    for (const auto& [days, language] : {std::pair{4, "zh"}, {40, "en"}}) {
        if (kSanitized && days > 4) continue;
        SCOPED_TRACE(fmt::format("after {} days", days));
        SectOnACopy sect(days, language);
        look(sect.driver);
    }
}

/// Plays on the sect for half a minute, and then looks at it every half second: for a minute at everything, at those
/// walking every time and at everyone every three seconds, and then for nine more at walkers passing others.
Faults FaultsIn(Driver& driver) {
    driver.Wait(30);
    Faults faults;
    for (int i = 1; i <= 10 * 120; ++i) {
        driver.Wait(0.5);
        if (i <= 120)
            Look(faults, i % 6 == 0);
        else
            LookAtPassing(faults, InSight(Figures()));
    }
    return faults;
}

TEST(FiguresApart, InAMidAndALateSectNoneIsDrawnOnAnotherOrUnderAMarkOrInTheWrongDepth) {
    // Where a crowd meets on a stair or at either end, there is not always room to step aside: a walker's head may pass
    // through another's, in one look at a walker in fifty at most. How often swings with how the bot played and with
    // the minute looked at: on the late sects of eight of its games, from one in 34 to one in 200 in a minute, and in
    // ten minutes from one in 77 to one in 97, so that ten hold the bound with room where a change of play is no worse.
    InAMidAndALateSect([](Driver& driver) {
        const Faults faults = FaultsIn(driver);
        EXPECT_THAT(faults.tangled, testing::IsEmpty());
        EXPECT_LE(faults.passing.size() * 50, faults.walkersSeen)
            << fmt::format("{} of {} walkers seen, one in {:.0f}:\n{}", faults.passing.size(), faults.walkersSeen,
                           static_cast<double>(faults.walkersSeen) / static_cast<double>(faults.passing.size()),
                           fmt::join(faults.passing, "\n"));
    });
}

TEST(FiguresApart, InALateSectNoneWhoStopsStandsOnAStairOrByEitherEnd) {
    if (kSanitized) GTEST_SKIP() << "A month of play is too long for the bot under a sanitizer.";
    SectOnACopy sect(40, "en");
    Driver& driver = sect.driver;
    // Where the walkers would have to squeeze past them. Each stop counts once, as it is seen again in the next look;
    // one who has just stopped may still be drawn aside, so it is where it stands that counts.
    constexpr float kByTheSteps = 0.4f;
    std::set<std::string> stopped;
    for (int look = 0; look < 180; ++look) {
        driver.Wait(0.5);
        for (const Ref<CharacterController>& each : MainGameMgr::S().characterMgr()->CharacterControllerList()) {
            const Ref<CharacterView>& view = each->characterView();
            const Vec2 feet = view->StandingPoint();
            if (each->CurState() != CharacterStateID::Battle && view->Body()->activeInHierarchy() &&
                !view->IsMoving() && WalkMap::Current()->FromStairs(feet) < kByTheSteps)
                stopped.insert(fmt::format("{} {} at {:.2f},{:.2f}", EnumName(each->CurState()), each->CharacterId(),
                                           feet.x, feet.y));
        }
    }
    EXPECT_THAT(stopped, testing::IsEmpty());
}

TEST(FiguresApart, InALateSectThoseWhoStopAtTheWayPointsAllAtOnceStandWithTheirFacesAllButClear) {
    if (kSanitized) GTEST_SKIP() << "A month of play is too long for the bot under a sanitizer.";
    const SectOnACopy sect(40, "en");
    // Everyone of the late sect stops at a way point, in turn, as strollers do: the crowd at one point spreads among
    // the buildings' pictures, the stairs, the gathering places and the crowds of the points nearby.
    const std::vector<Ref<Node>>& wayPoints = Scene::FindComponent<RandomWayPoints>()->wayPointList;
    std::vector<Ref<CharacterView>> crowd;
    for (const Ref<CharacterController>& each : MainGameMgr::S().characterMgr()->CharacterControllerList()) {
        each->SetState(CharacterStateID::Wander);
        each->characterView()->PlayIdleAnim();
        each->characterView()->SetPosition({-100, -100, 0});
        crowd.push_back(each->characterView());
    }
    ASSERT_GT(crowd.size(), wayPoints.size());
    // Round after round each sets off for the next point, and the others stand where they stopped.
    for (size_t round = 0; round < 8; ++round)
        for (size_t i = 0; i < crowd.size(); ++i) {
            const Vec2 point = wayPoints[(i + round * 5) % wayPoints.size()]->position().xy();
            crowd[i]->SetPosition({-100, -100, 0});
            const Vec2 here = SpotNear(point, kAroundWayPoint, crowd[i].get());
            crowd[i]->SetPosition(Vec3(here));
            for (size_t j = 0; j < crowd.size(); ++j) {
                const Vec2 there = crowd[j]->StandingPoint();
                if (j != i)
                    EXPECT_LE(FaceAt(here).Intersection(FaceAt(there)).Area(), FaceAt({}).Area() / 5)
                        << fmt::format("from {:.2f},{:.2f}: {:.2f},{:.2f} by {:.2f},{:.2f}", point.x, point.y, here.x,
                                       here.y, there.x, there.y);
            }
        }
}

TEST(FiguresApart, InAMidAndALateSectWalkersStepAsideAtAWalkingPaceAndNeverJump) {
    InAMidAndALateSect([](Driver& driver) {
        driver.Wait(10);
        // Each frame, how far each is drawn off its way, and the steps that a player would see as a jump.
        std::map<int, Vec2> wasAside;
        std::set<std::string> jumps;
        int asideSeen = 0;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            driver.Step();
            for (const Ref<CharacterController>& each : MainGameMgr::S().characterMgr()->CharacterControllerList()) {
                const Ref<CharacterView>& view = each->characterView();
                if (each->CurState() == CharacterStateID::Battle || !view->Body()->activeInHierarchy()) {
                    wasAside.erase(each->CharacterId());
                    continue;
                }
                const Vec2 aside = view->DrawnAside();
                asideSeen += aside != Vec2{};
                const auto was = wasAside.find(each->CharacterId());
                // At a unit a second, and a hair.
                if (was != wasAside.end() && Distance(aside, was->second) > 1.f / 60 + 0.01f && view->Shown() > 0)
                    jumps.insert(fmt::format("{} {} at {:.2f},{:.2f}: from {:.2f},{:.2f} aside to {:.2f},{:.2f}",
                                             EnumName(each->CurState()), each->CharacterId(), view->node().position().x,
                                             view->node().position().y, was->second.x, was->second.y, aside.x,
                                             aside.y));
                wasAside[each->CharacterId()] = aside;
            }
        }
        EXPECT_GT(asideSeen, 100);
        EXPECT_THAT(jumps, testing::IsEmpty());
    });
}

TEST(FiguresApart, InAMidAndALateSectOnlyAWalkersStepsPlaySlowerAndNoneForLong) {
    // A walker on another's heels takes its steps slower as it falls back; any other clip, at work, seated or in a
    // fight, plays at its own speed, and no walker falls back for so long that its walk reads as a crawl: at half its
    // pace or less for three seconds.
    constexpr float kLongest = 3, kCrawl = 0.5f;
    InAMidAndALateSect([](Driver& driver) {
        std::map<int, std::pair<std::string, float>> clipWas;
        std::map<int, float> slowFor;
        std::set<std::string> slowClips, crawls;
        int slowSeen = 0;
        for (int frame = 0; frame < 60 * 120; ++frame) {
            driver.Step();
            for (const Ref<CharacterController>& each : MainGameMgr::S().characterMgr()->CharacterControllerList()) {
                const Ref<Skeleton> steps = each->characterView()->GetComponentInChildren<Skeleton>();
                const auto was = clipWas.find(each->CharacterId());
                const float played = steps->clipTime() - (was == clipWas.end() ? 0 : was->second.second);
                const bool sameClip = was != clipWas.end() && was->second.first == steps->clipName() && played > 0;
                clipWas[each->CharacterId()] = {steps->clipName(), steps->clipTime()};
                if (!sameClip) continue;
                const float rate = played / static_cast<float>(Driver::kFrame);
                const bool walks = steps->clipName() == "move" || steps->clipName() == "run";
                if (std::abs(rate - 1) > 0.01f && !walks)
                    slowClips.insert(fmt::format("{} {} plays {} at {:.2f}", EnumName(each->CurState()),
                                                 each->CharacterId(), steps->clipName(), rate));
                float& slow = slowFor[each->CharacterId()];
                slow = walks && rate <= kCrawl ? slow + static_cast<float>(Driver::kFrame) : 0;
                slowSeen += walks && rate < 0.99f;
                const Vec2 feet = each->characterView()->node().position().xy();
                if (slow > kLongest && slow - static_cast<float>(Driver::kFrame) <= kLongest) // Once a walk.
                    crawls.insert(fmt::format("{} {} at {:.2f},{:.2f} at {:.2f} of its pace",
                                              EnumName(each->CurState()), each->CharacterId(), feet.x, feet.y, rate));
            }
        }
        EXPECT_GT(slowSeen, 0);
        EXPECT_THAT(slowClips, testing::IsEmpty());
        EXPECT_THAT(crawls, testing::IsEmpty());
    });
}

TEST(FiguresApart, InAMidAndALateSectNoneMoreThanHalfShownHasItsFeetUnderARoofInAnyFrame) {
    // The looks above are half a second apart; a fade takes a fifth of one. Frame by frame, one more than half in sight
    // never has its feet under a building's picture.
    InAMidAndALateSect([](Driver& driver) {
        const std::vector<Building> buildings = Buildings();
        std::set<std::string> underARoof;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            driver.Step();
            for (const Figure& figure : Figures())
                for (const Building& building : buildings)
                    if (figure.shown > 0.5f && building.Hides(figure.feet))
                        underARoof.insert(fmt::format("{}, {:.0f}% shown: its feet under {}", figure.Who(),
                                                      figure.shown * 100, building.name));
        }
        EXPECT_THAT(underARoof, testing::IsEmpty());
    });
}

/// The head as a figure is drawn, its skull and hair, about its feet: where their pixels are more than half opaque.
std::optional<Rect> DrawnHead(const CharacterView& view) {
    const Ref<Skeleton> skeleton = view.GetComponentInChildren<Skeleton>();
    const std::optional<Rect> skull = skeleton->SlotOpaqueBounds("skull"), hair = skeleton->SlotOpaqueBounds("hairdo");
    if (!skull || !hair) return std::nullopt;
    const Vec2 low{std::min(skull->x, hair->x), std::min(skull->y, hair->y)};
    const Vec2 high{std::max(skull->max().x, hair->max().x), std::max(skull->max().y, hair->max().y)};
    const Affine& toWorld = skeleton->node().localToWorld();
    const Vec2 feet = view.Body()->position().xy();
    return Rect::FromCorners(toWorld.Point(low) - feet, toWorld.Point(high) - feet);
}

/// The value that as much weight lies below as above, of values each with its weight.
float WeightedMedian(std::vector<std::pair<float, float>> values) {
    std::ranges::sort(values);
    float total = 0;
    for (const auto& [value, weight] : values) total += weight;
    float below = 0;
    for (const auto& [value, weight] : values) {
        below += weight;
        if (below >= total / 2) return value;
    }
    return values.back().first;
}

/// How many of each quality a bag of recruits holds, silver and gold, as a new game fills them.
std::map<CharacterQuality, float> RecruitMix(bool gold) {
    const RecruitData bags;
    if (gold) return {{CharacterQuality::Good, bags.goldMedalGood}, {CharacterQuality::Perfect, bags.goldMedalPerfect}};
    return {{CharacterQuality::Normal, bags.silverMedalNormal},
            {CharacterQuality::Good, bags.silverMedalGood},
            {CharacterQuality::Perfect, bags.silverMedalPerfect}};
}

TEST(FiguresApart, TheFaceThatTheSpacingKeepsApartIsTheHeadAsDrawnAndThoseWhoStopKeepAHeadApart) {
    const TemporaryFolder folder;
    Driver driver({.dataDir = folder.path(), .now = DateTime{2026, 3, 2, 10}, .language = SystemLanguage::English});
    driver.Boot();
    ReachMainMenu(driver);
    // Every figure that a recruit may have, each of three bodies of its quality with each of three heads, at rest.
    struct Recruit {
        CharacterQuality quality;
        Ref<CharacterView> view;
    };
    std::vector<Recruit> figures;
    for (const CharacterQuality quality : {CharacterQuality::Normal, CharacterQuality::Good, CharacterQuality::Perfect})
        for (int body = 1; body <= 3; ++body)
            for (int head = 1; head <= 3; ++head) {
                const Ref<Node> figure = CharacterLoader::S().GetCharacterGo(quality, body);
                ASSERT_TRUE(figure) << EnumName(quality) << " " << body;
                const Ref<CharacterView> view = figure->GetComponent<CharacterView>();
                view->Init();
                view->GetComponentInChildren<Skeleton>()->SetSkin(fmt::format("tou_{}", head));
                figures.push_back({quality, view});
            }
    // Each edge of each head and its width, in each look, facing either way, as a clip turns the head.
    std::map<CharacterQuality, std::vector<std::array<float, 5>>> heads;
    for (int look = 0; look < 10; ++look) {
        driver.Wait(0.2);
        for (const auto& [quality, view] : figures) {
            const std::optional<Rect> head = DrawnHead(*view);
            ASSERT_TRUE(head);
            heads[quality].push_back({head->x, head->max().x, head->y, head->max().y, head->width});
            heads[quality].push_back({-head->max().x, -head->x, head->y, head->max().y, head->width});
        }
    }
    const Rect face = FaceAt({});
    const std::array faceEdges{face.x, face.max().x, face.y, face.max().y};
    constexpr std::array kEdges{"left", "right", "bottom", "top"};
    // As the recruits of either bag look, each quality as often as the bag holds it, its bodies and heads alike: by
    // their hair the heads fall in two heights, and a little over half are the lower.
    for (const bool gold : {false, true}) {
        SCOPED_TRACE(gold ? "gold recruits" : "silver recruits");
        std::array<std::vector<std::pair<float, float>>, 5> edges;
        for (const auto& [quality, share] : RecruitMix(gold))
            for (const std::array<float, 5>& head : heads[quality])
                for (size_t i = 0; i < 5; ++i)
                    edges[i].emplace_back(head[i], share / static_cast<float>(heads[quality].size()));
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(faceEdges[i], WeightedMedian(edges[i]), 0.03f)
                << "the " << kEdges[i] << " of the face box, about the feet";
        // Side by side the berth of one who stops apart, two heads just meet.
        EXPECT_GE(figures.front().view->Berth(), WeightedMedian(edges[4]));
    }
}

} // namespace
} // namespace Moxhaven::Game
