#include "dev/driver.h"
#include "dev/game_start.h"
#include "dev/monkey/sect_age.h"
#include "dev/node_query.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/input/collider.h"
#include "engine/input/pan_zoom.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/visitors/visitor_system.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_view.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/widgets/clear_of_hud.h"
#include "support/bot_sect.h"
#include "support/sanitizer.h"
#include "support/temporary_folder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>

using namespace Moxhaven::Game;

namespace {

struct Sight {
    int width, height;
    SectAge age;
};

/// What the HUD covers: its plate and counters, its side buttons, its visitors and its shelf.
std::vector<std::pair<std::string, Rect>> HudRects() {
    std::vector<std::pair<std::string, Rect>> rects;
    for (const char* part : {"NamePlate", "Counters", "Side", "Visitor1", "Visitor2", "Shelf", "Buttons"})
        for (const Ref<Node>& node : NodeQuery::Find("MainMenuPanel/" + std::string(part)))
            rects.emplace_back(part, NodeQuery::ScreenRect(*node));
    return rects;
}

std::string Describe(const Rect& rect) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

Rect OnScreen(Rect world) {
    const Camera& camera = *Camera::Main();
    return Rect::FromCorners(camera.WorldToScreenPoint(world.min()), camera.WorldToScreenPoint(world.max()));
}

/// What a player sees of it and could tap, in the world; nothing when it is hidden.
std::optional<Rect> ShownBounds(const Node& node) {
    if (!node.activeInHierarchy()) return std::nullopt;
    if (const Collider* collider = node.PeekComponent<Collider>())
        return collider->enabled() ? std::optional(collider->bounds()) : std::nullopt;
    const SpriteRenderer* sprite = node.PeekComponent<SpriteRenderer>();
    if (!sprite || !sprite->enabled() || !sprite->sprite) return std::nullopt;
    const Rect drawn = sprite->bounds();
    const Affine& toWorld = node.localToWorld();
    return Rect::FromCorners(toWorld.Point(drawn.min()), toWorld.Point(drawn.max()));
}

/// Every bubble that can be tapped and every building's mark, as they are shown now.
std::vector<std::pair<std::string, Rect>> TapPoints() {
    std::vector<std::pair<std::string, Rect>> points;
    for (Node* node : NodeQuery::Find("Sect").at(0)->Subtree(false)) {
        const Ref<Collider> collider = node->PeekComponent<Collider>();
        if ((collider && node->layer() == static_cast<int>(Layer::Bubble)) || node->name() == "Mark")
            if (const std::optional<Rect> bounds = ShownBounds(*node))
                points.emplace_back(node->Path(), OnScreen(*bounds));
    }
    return points;
}

class ClearOfHudTest : public testing::TestWithParam<Sight> {};

/// Enters the sect of `sight` with all that could come up at once: each bubble, each mark, the name and both visitors.
void BringUpAllThatCanBeTapped(Driver& game, const Sight& sight) {
    game.Boot();
    if (sight.age == SectAge::New)
        ReachMainMenu(game);
    else
        EnterSect(game, sight.age);
    Clan().SetClanName("Snowglen");
    for (Node* node : NodeQuery::Find("Sect").at(0)->Subtree(true))
        if (node->layer() == static_cast<int>(Layer::Bubble) || node->name() == "TipsRoot") node->SetActive(true);
    VisitorSystem::S().CreateVisitor();
    VisitorSystem::S().CreateVisitor();
    game.Wait(1);
}

TEST_P(ClearOfHudTest, NothingToTapLiesUnderTheHudInTheOpeningView) {
    const Sight& sight = GetParam();
    Driver game({.width = sight.width, .height = sight.height});
    BringUpAllThatCanBeTapped(game, sight);
    ASSERT_EQ(HudRects().size(), 7);

    const Rect screen = Rect::FromCorners({}, Screen::size());
    int seen = 0;
    for (const auto& [point, rect] : TapPoints()) {
        seen += screen.Overlaps(rect);
        for (const auto& [part, hud] : HudRects())
            EXPECT_FALSE(hud.Overlaps(rect))
                << point << " at " << Describe(rect) << " lies under the HUD's " << part << " at " << Describe(hud);
    }
    EXPECT_GT(seen, 10) << "bubbles and marks in view";
}

TEST_P(ClearOfHudTest, EveryBubbleAndMarkCanBeBroughtClearOfTheHudSomewhereTheMapGoes) {
    const Sight& sight = GetParam();
    Driver game({.width = sight.width, .height = sight.height});
    BringUpAllThatCanBeTapped(game, sight);
    std::vector<Ref<Node>> shown;
    for (Node* node : NodeQuery::Find("Sect").at(0)->Subtree(true))
        if (node->activeInHierarchy() && node->PeekComponent<ClearOfHud>()) shown.emplace_back(node);

    // Every view the player can take, zoomed in, out and between, across the whole map: each thing to tap must stand
    // whole on the screen and clear of the HUD in one of them at least.
    Camera& camera = *Camera::Main();
    PanZoomCamera& view = Require(camera.node().PeekComponent<PanZoomCamera>());
    const Rect screen = Rect::FromCorners({}, Screen::size());
    std::map<std::string, bool> reached;
    for (int zoom = 0; zoom <= 3; ++zoom) {
        camera.orthographicSize = Lerp(view.minSize, view.maxSize, zoom / 3.0f);
        for (float x = view.limits.x; x <= view.limits.max().x; x += 1)
            for (float y = view.limits.y; y <= view.limits.max().y; y += 1) {
                view.LookAt({x, y});
                // Each stays up as though there were always something to tap.
                for (const Ref<Node>& node : shown)
                    for (Node* up = node.get(); up && !node->activeInHierarchy(); up = up->parent())
                        up->SetActive(true);
                game.Step();
                const auto hud = HudRects();
                for (const Ref<Node>& node : shown) {
                    if (!node->activeInHierarchy()) continue;
                    bool& clear = reached[node->Path()];
                    const std::optional<Rect> bounds = ShownBounds(*node);
                    if (clear || !bounds) continue;
                    const Rect rect = OnScreen(*bounds);
                    const bool whole =
                        rect.x >= 0 && rect.y >= 0 && rect.max().x <= screen.max().x && rect.max().y <= screen.max().y;
                    clear = whole &&
                            std::ranges::none_of(hud, [&](const auto& part) { return part.second.Overlaps(rect); });
                }
            }
    }
    EXPECT_GT(reached.size(), 10);
    std::vector<std::string> lost;
    for (const auto& [path, clear] : reached)
        if (!clear) lost.push_back(path);
    EXPECT_EQ(lost, std::vector<std::string>{}) << "never whole on the screen and clear of the HUD";
}

/// Enters a middle sect at 720x1280 with the whole HUD up.
void EnterWithTheWholeHud(Driver& game) {
    game.Boot();
    EnterSect(game, SectAge::Middle);
    Clan().SetClanName("Snowglen");
    VisitorSystem::S().CreateVisitor();
    VisitorSystem::S().CreateVisitor();
    game.Wait(1);
}

/// Gives the `index`th disciple a reward bubble, and lets go of every other that keeps clear of the HUD but those of
/// `kept`.
Ref<Collider> RewardBubble(int index, std::span<const Ref<Collider>> kept = {}) {
    const Ref<CharacterController> disciple = MainGameMgr::S().characterMgr()->CharacterControllerList().at(index);
    disciple->SpawnTaskRewardBubble();
    const Ref<Collider> bubble = disciple->characterView()->GetComponentInChildren<Collider>(false);
    if (!bubble || bubble->node().layer() != static_cast<int>(Layer::Bubble)) return nullptr;
    for (const Ref<ClearOfHud>& each : Scene::FindComponents<ClearOfHud>(true))
        each->SetEnabled(&each->node() == &bubble->node() || std::ranges::any_of(kept, [&](const Ref<Collider>& other) {
            return &each->node() == &other->node();
        }));
    return bubble;
}

/// Stands the disciple under `bubble` so that the bubble's middle would be at `screen` unmoved.
void StandUnder(const Collider& bubble, Vec2 screen, Vec2 rise) {
    CharacterView& view = Require(bubble.node().GetComponentInParent<CharacterView>());
    const Vec2 feet = Camera::Main()->ScreenToWorldPoint(screen) - rise;
    view.SetPosition({feet.x, feet.y, view.node().position().z});
}

TEST(ClearOfHud, ARewardBubbleOverADiscipleComesOutFromUnderEachPartOfTheHudAndOffItsFaceOrWaits) {
    Driver game({.width = 720, .height = 1280});
    EnterWithTheWholeHud(game);
    ASSERT_EQ(HudRects().size(), 7);
    // The others let go of, so that nothing but the HUD moves it or hides it.
    const Ref<Collider> bubble = RewardBubble(0);
    ASSERT_TRUE(bubble);
    const Ref<CharacterController> disciple = MainGameMgr::S().characterMgr()->CharacterControllerList().at(0);

    CharacterView& view = *disciple->characterView();
    Skeleton& figure = *view.GetComponentInChildren<Skeleton>();
    const Vec2 rise = bubble->bounds().center() - view.node().position().xy(); // Before anything moved it.
    const float height = OnScreen(bubble->bounds()).height;

    std::vector<std::string> hidden;
    for (const auto& [part, hud] : HudRects()) {
        // Its unmoved bubble in the middle of the part, and a quarter of it in across the edge that faces the sect.
        const bool isHigh = hud.center().y > Screen::size().y / 2;
        const float edge = isHigh ? hud.y - height / 4 : hud.max().y + height / 4;
        for (const auto& [where, y] : {std::pair{"middle", hud.center().y}, {"edge", edge}}) {
            const std::string aim = fmt::format("{} {}", part, where);
            const Vec2 feet = Camera::Main()->ScreenToWorldPoint({hud.center().x, y}) - rise;
            view.SetPosition({feet.x, feet.y, view.node().position().z});
            game.Wait(0.05);
            const std::optional<Rect> bounds = ShownBounds(bubble->node());
            if (!bounds) {
                hidden.push_back(aim);
                continue;
            }
            const Rect rect = OnScreen(*bounds);
            for (const auto& [other, covered] : HudRects())
                EXPECT_FALSE(covered.Overlaps(rect))
                    << "aimed at the " << aim << ", the bubble at " << Describe(rect) << " lies under the HUD's "
                    << other << " at " << Describe(covered);
            const Affine& toWorld = figure.node().localToWorld();
            const std::optional<Rect> face = figure.SlotBounds("face");
            ASSERT_TRUE(face);
            const Rect faceRect = OnScreen(Rect::FromCorners(toWorld.Point(face->min()), toWorld.Point(face->max())));
            EXPECT_FALSE(faceRect.Overlaps(rect)) << "aimed at the " << aim << ", the bubble at " << Describe(rect)
                                                  << " lies on its disciple's face at " << Describe(faceRect);
        }
    }
    // Too deep under the shelf of buttons, or so deep under the top that it would come down on its disciple's face, it
    // waits for the map to move.
    EXPECT_EQ(hidden,
              (std::vector<std::string>{"NamePlate middle", "Counters middle", "Shelf middle", "Buttons middle"}));
}

TEST(ClearOfHud, OneMovedOutFromUnderTheHudAndHiddenForAnotherThatCameUnderItIsShownAgainOnceThatOneGoes) {
    Driver game({.width = 720, .height = 1280});
    EnterWithTheWholeHud(game);
    const Ref<Collider> moved = RewardBubble(0);
    const Ref<Collider> other = RewardBubble(1, std::array{moved});
    ASSERT_TRUE(moved && other);
    const Vec2 rise =
        other->bounds().center() - Require(other->node().GetComponentInParent<CharacterView>()).node().position().xy();
    const Rect counters = HudRects().at(1).second;
    ASSERT_EQ(HudRects().at(1).first, "Counters");

    // Its home a quarter of it in under the counters, it stands moved down clear of them.
    const float height = OnScreen(moved->bounds()).height;
    StandUnder(*moved, {counters.center().x, counters.y - height / 4}, rise);
    StandUnder(*other, Screen::size() / 2, rise);
    game.Wait(0.05);
    const std::optional<Rect> shown = ShownBounds(moved->node());
    ASSERT_TRUE(shown) << "moved clear of the counters";
    // Another walks in just under where it is shown: it hides for that one.
    StandUnder(*other, OnScreen(*shown).center() - Vec2{0, height * 0.85f}, rise);
    game.Wait(0.05);
    EXPECT_FALSE(ShownBounds(moved->node())) << "on where another belongs";
    // That one walks on, and it stands as it stood, clear of the HUD and of every other.
    StandUnder(*other, Screen::size() / 2, rise);
    game.Wait(0.5);
    EXPECT_TRUE(ShownBounds(moved->node())) << "nothing is under it now";
}

TEST(ClearingMove, ARectangleSlidPastTheCornersOfTheHudMovesOnlyAsFarAsItSlidAndHidesBeyondReach) {
    // A bar across the top of a 720x1280 screen and a column down its left side, as the HUD's counters and side
    // buttons.
    const Rect screen{0, 0, 720, 1280};
    const std::vector<Rect> hud{{0, 1180, 500, 100}, {0, 800, 90, 300}};
    constexpr float kReach = 96;
    // Along the bar's underside and round its end, down past the column, and up into the bar from below.
    const std::vector<std::pair<Vec2, Vec2>> slides{
        {{40, 1150}, {700, 1150}}, {{40, 1200}, {40, 700}}, {{300, 1000}, {300, 1300}}};
    for (const auto& [from, to] : slides) {
        std::optional<Vec2> last;
        int hidden = 0;
        for (float t = 0; t <= 1; t += 1 / Distance(from, to)) {
            const Vec2 at = Lerp(from, to, t);
            const Rect thing{at.x - 30, at.y - 30, 60, 60};
            const std::optional<Vec2> move = ClearingMove(thing, hud, screen, kReach);
            if (!move) {
                ++hidden, last.reset();
                continue;
            }
            const Rect moved{thing.x + move->x, thing.y + move->y, 60, 60};
            for (const Rect& part : hud)
                EXPECT_FALSE(part.Overlaps(moved)) << Describe(moved) << " from " << at.x << "," << at.y;
            EXPECT_LE(move->Length(), kReach);
            // A pixel's slide moves it at most a pixel more, down the 45 degree slope round a corner.
            if (last) EXPECT_LE(Distance(*move, *last), 1.01f) << "at " << at.x << "," << at.y;
            last = move;
        }
        // Only the way straight up into the bar goes too deep.
        EXPECT_EQ(hidden > 0, from.x == 300) << from.x << "," << from.y;
    }
}

constexpr int kFlickerLooks = 6;

/// Whether a thing goes out of sight and comes back, or back and out, as the player sees it.
struct Sighting {
    /// Takes a look at it: whether it is shown now, and whether the change, if it is one, is on the screen (where
    /// it is shown now, or stood before it was hidden). True when it is a flicker: the change and the one before it,
    /// both on the screen, within a few looks.
    bool Flickers(bool shownNow, bool onScreen) {
        bool flickers = false;
        if (shownNow != shown) {
            flickers = onScreen && changeSeen && sinceChange < kFlickerLooks;
            shown = shownNow, changeSeen = onScreen, sinceChange = 0;
        }
        ++sinceChange;
        return flickers;
    }

    bool shown = true;
    bool changeSeen = false;
    int sinceChange = 1000; ///< Looks.
};

/// A bubble or mark that keeps clear of the HUD, and where it would stand unmoved, in its parent's space.
struct Kept {
    Ref<Node> node;
    Vec3 home;
    std::optional<std::pair<Rect, Rect>> last; ///< On the screen, as it stood and as its home stood, last frame.
    Sighting sighting;
};

std::vector<Kept> EachKept() {
    std::vector<Kept> kept;
    for (const Ref<ClearOfHud>& each : Scene::FindComponents<ClearOfHud>(true)) {
        // Let go of, it stands at home.
        const bool enabled = each->enabled();
        each->SetEnabled(false);
        kept.push_back({&each->node(), each->node().localPosition()});
        each->SetEnabled(enabled);
    }
    return kept;
}

struct Drag {
    int width, height;
    int days; ///< Of the bot's play.
    const char* language;
};

/// The worst of each kind of fault, and the figures of the whole drag.
struct Findings {
    void Note(const std::string& kind, const std::string& what, float figure) {
        auto& [worst, example] = faults[kind];
        if (figure > worst) worst = figure, example = what;
    }

    std::map<std::string, std::pair<float, std::string>> faults;
    float farthest = 0; ///< World units from home.
    /// Screen pixels more than its home went in a frame, in a steady drag, and while the map zoomed or glided.
    float worstExtraStep = 0, worstExtraStepOtherwise = 0;
    int looks = 0;
};

// A building's bubble stands over its roof; moved as far as the smallest building is high (1.8), it would no longer
// read as that building's. A bubble sliding round a corner of the HUD at 45 degrees goes up to 1.41 times as far as
// its home, and a few pixels of rounding.
constexpr float kNear = 1.6f;
constexpr float kStepShare = 1.45f, kStepSlack = 3;
constexpr float kFingerStep = 6; ///< Screen pixels a frame.

void Look(std::vector<Kept>& kept, const std::vector<std::pair<std::string, Rect>>& hud, bool hudAsBefore, bool steady,
          Findings& findings) {
    const Rect screen = Rect::FromCorners({}, Screen::size());
    for (Kept& each : kept) {
        const std::optional<Rect> bounds = each.node ? ShownBounds(*each.node) : std::nullopt;
        // Out of sight and back, or back and out, within a few frames, reads as a flicker; off the screen it is not
        // seen.
        if (each.node && each.node->activeInHierarchy()) {
            const std::optional<Rect> where = bounds      ? std::optional(OnScreen(*bounds))
                                              : each.last ? std::optional(each.last->first)
                                                          : std::nullopt;
            const int since = each.sighting.sinceChange;
            if (each.sighting.Flickers(bounds.has_value(), where && screen.Overlaps(*where)))
                findings.Note(bounds ? "shown again at once" : "hidden again at once", each.node->Path(),
                              kFlickerLooks - since);
        }
        if (!bounds) {
            each.last.reset();
            continue;
        }
        const Node* parent = each.node->parent();
        const Vec3 home = parent ? parent->TransformPoint(each.home) : each.home;
        const Vec2 back = home.xy() - each.node->position().xy();
        const Rect rect = OnScreen(*bounds);
        const Rect homeRect = OnScreen({bounds->x + back.x, bounds->y + back.y, bounds->width, bounds->height});
        const std::string name = fmt::format("{} at {}", each.node->Path(), Describe(rect));
        ++findings.looks;
        for (const auto& [part, covered] : hud)
            if (covered.Overlaps(rect))
                findings.Note("under the HUD's " + part, name, covered.Intersection(rect).height);
        findings.farthest = std::max(findings.farthest, back.Length());
        if (back.Length() > kNear) findings.Note("far from home (world units)", name, back.Length());
        if (each.last && hudAsBefore) {
            const float step = (rect.center() - each.last->first.center()).Length();
            const float homeStep = (homeRect.center() - each.last->second.center()).Length();
            const float extra = step - homeStep;
            // Steady: the building went as far as the finger.
            float& worst = steady && std::abs(homeStep - kFingerStep) < 0.5f ? findings.worstExtraStep
                                                                             : findings.worstExtraStepOtherwise;
            worst = std::max(worst, extra);
            if (step > kStepShare * homeStep + kStepSlack)
                findings.Note("a jump (pixels beyond its home's step)",
                              fmt::format("{} by {:.0f} where its home went {:.0f}", name, step, homeStep), extra);
        }
        each.last = {rect, homeRect};
    }
    // One moved clear of the HUD must not come down on another that can be tapped, whether that one is moved or not.
    for (const Kept& each : kept) {
        if (!each.last) continue;
        const auto& [rect, homeRect] = *each.last;
        if (Distance(rect.center(), homeRect.center()) < 0.5f) continue;
        for (const Kept& other : kept)
            if (&other != &each && other.last && rect.Overlaps(other.last->first) &&
                !homeRect.Overlaps(other.last->second))
                findings.Note("moved onto another", fmt::format("{} onto {}", each.node->Path(), other.node->Path()),
                              rect.Intersection(other.last->first).Area());
    }
}

TEST(Sighting, AThingHiddenAndShownWithinAFewLooksFlickersOnlyWhereBothChangesAreOnTheScreen) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, bool>> looks; ///< Shown, and on the screen.
        bool flickers;
    };
    const std::vector<Case> cases{
        {"hidden and shown again on the screen", {{false, true}, {false, true}, {true, true}}, true},
        {"shown and hidden again on the screen", {{false, true}, {true, true}, {false, true}}, true},
        {"hidden and shown again off the screen", {{false, false}, {false, false}, {true, false}}, false},
        {"hidden off the screen, shown on it", {{false, false}, {true, true}}, false},
        {"hidden on the screen, shown off it", {{false, true}, {true, false}}, false},
        {"hidden and shown again later",
         {{false, true}, {false, true}, {false, true}, {false, true}, {false, true}, {false, true}, {true, true}},
         false},
    };
    for (const Case& each : cases) {
        Sighting sighting;
        bool flickers = false;
        for (const auto& [shown, onScreen] : each.looks) flickers |= sighting.Flickers(shown, onScreen);
        EXPECT_EQ(flickers, each.flickers) << each.what;
    }
}

void PrintTo(const Drag& drag, std::ostream* out) {
    *out << fmt::format("{}x{}, {} days in {}", drag.width, drag.height, drag.days, drag.language);
}

class ClearOfHudDrag : public testing::TestWithParam<Drag> {};

TEST_P(ClearOfHudDrag, DraggedAndZoomedEachBubbleGlidesNearItsHomeAndClearOfTheHud) {
    const Drag& drag = GetParam();
    if (kSanitized && drag.days > 4) GTEST_SKIP() << "a month of play is too long for the bot under a sanitizer";
    const TemporaryFolder folder;
    std::filesystem::copy(BotSect(drag.days, drag.language), folder.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder.path() / ".lock");
    Driver game({.dataDir = folder.path(),
                 .now = DateTime{2026, 3, 2, 10}.AddSeconds(drag.days * 86400.0),
                 .language = std::string_view(drag.language) == "en" ? SystemLanguage::English
                                                                     : SystemLanguage::ChineseSimplified,
                 .width = drag.width,
                 .height = drag.height});
    game.Boot();
    ReachMainMenu(game);
    // The welcome back.
    if (game.WaitUntil([] { return NodeQuery::IsShown("RewardPanel/CloseBtn"); }, 5))
        game.TapWhenReady("RewardPanel/CloseBtn");
    game.Wait(2);
    std::vector<Kept> kept = EachKept();
    ASSERT_GT(kept.size(), 20);

    Findings findings;
    std::vector<std::pair<std::string, Rect>> hud = HudRects();
    float size = Camera::Main()->orthographicSize;
    const auto frame = [&](bool dragging) {
        std::vector<std::pair<std::string, Rect>> now = HudRects();
        Look(kept, now, now == hud, dragging && Camera::Main()->orthographicSize == size, findings);
        hud = std::move(now);
        size = Camera::Main()->orthographicSize;
    };
    // Strokes of the finger across the middle of the screen, six pixels a frame, over the whole map and back, with
    // the wheel turned at the start of every third.
    const Vec2 middle = Vec2{float(drag.width), float(drag.height)} / 2;
    const std::map<char, Vec2> ways{{'L', {-1, 0}}, {'R', {1, 0}}, {'U', {0, 1}}, {'D', {0, -1}}};
    const std::string strokes = "LLLLDRRRRDLLLLUUUUURRRRULLLL";
    for (size_t i = 0; i < strokes.size(); ++i) {
        const Vec2 way = ways.at(strokes[i]);
        constexpr int kMoves = 60;
        const Vec2 from = middle - way * (kMoves * kFingerStep / 2);
        Input::Post(Input::PointerMoved{from});
        game.Send(Input::PointerButton{true});
        frame(false);
        if (i % 3 == 2) game.TurnWheel(from, i % 2 ? 3 : -3);
        for (int move = 1; move <= kMoves; ++move) {
            game.Send(Input::PointerMoved{from + way * (move * kFingerStep)});
            frame(true);
        }
        game.Send(Input::PointerButton{false});
        if (i == 0) ASSERT_NE(Camera::Main()->node().position().x, 6) << "the map follows the finger";
        for (int glide = 0; glide < 10; ++glide) {
            game.Step();
            frame(false);
        }
    }
    EXPECT_GT(findings.looks, 10000);
    std::string report;
    for (const auto& [kind, worst] : findings.faults)
        report += fmt::format("\n  {}: worst {:.1f}, {}", kind, worst.first, worst.second);
    const std::string figures = fmt::format(
        "{} looks; farthest from home {:.2f} world units; worst step beyond its home's {:.1f} px in a steady drag, "
        "{:.1f} px while zooming or gliding",
        findings.looks, findings.farthest, findings.worstExtraStep, findings.worstExtraStepOtherwise);
    EXPECT_EQ(report, "") << figures;
    std::cout << figures << '\n';
}

INSTANTIATE_TEST_SUITE_P(BotSects, ClearOfHudDrag,
                         testing::Values(Drag{720, 1280, 4, "zh"}, Drag{720, 1280, 40, "en"}, Drag{720, 1680, 4, "zh"},
                                         Drag{720, 1680, 40, "en"}, Drag{960, 1280, 4, "zh"},
                                         Drag{960, 1280, 40, "en"}),
                         [](const testing::TestParamInfo<Drag>& info) {
                             return fmt::format("{}x{}_{}days", info.param.width, info.param.height, info.param.days);
                         });

INSTANTIATE_TEST_SUITE_P(
    Sizes, ClearOfHudTest,
    testing::Values(Sight{720, 1280, SectAge::New}, Sight{720, 1280, SectAge::Middle}, Sight{720, 1280, SectAge::Late},
                    Sight{720, 1680, SectAge::New}, Sight{720, 1680, SectAge::Middle}, Sight{720, 1680, SectAge::Late},
                    Sight{960, 1280, SectAge::New}, Sight{960, 1280, SectAge::Middle}, Sight{960, 1280, SectAge::Late}),
    [](const testing::TestParamInfo<Sight>& info) {
        return fmt::format("{}x{}_{}", info.param.width, info.param.height, EnumName(info.param.age));
    });

} // namespace
