/*
 * Plays the running game through drags, taps, keys and waits, then checks the camera, panels, talk
 * bubbles, masks and lists by where they stand. The tests move between two spaces: world units for
 * the camera, speakers and ground, and pixels for taps and the rectangles from NodeQuery, with y
 * growing upwards in both. Time has to pass between a change and its check, because bubbles,
 * panels and the spotlight settle over frames. A blocked tap shows itself as a std::runtime_error,
 * which the mask tests use to prove that a button is covered.
 */
#include "base/text.h"
#include "dev/node_query.h"
#include "dev/text_fit.h"
#include "engine/input/pan_zoom.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/template.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"
#include "framework/data/app/app_config.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/model/ui_id.h"
#include "game/shell/camera/fixed_follow_camera.h"
#include "game/shell/panels/log_panel.h"
#include "game/shell/panels/world_ui_panel.h"
#include "game/shell/widgets/circle_shader_control.h"
#include "game/shell/widgets/scroll_view_extension.h"
#include "support/game_test.h"

#include <fmt/format.h>

#include <iostream>

using namespace Moxhaven::Game;

namespace {

class ShellScreenTest : public GameTest {
protected:
    static Vec2 View() { return Camera::Main()->node().position().xy(); }

    // Asking moves the view if it may pan, so a caller who compares positions must read View()
    // after this.
    bool CanPan() {
        const Vec2 before = View();
        game().Drag({360, 700}, {300, 640});
        return View() != before;
    }
};

TEST_F(ShellScreenTest, TheTutorialTakesPanningAwayAndGivesItBack) {
    EXPECT_TRUE(CanPan());
    const Vec2 panned = View();
    EventSystem::S().Send(EventID::InGuideProgress, false);
    EXPECT_FALSE(CanPan());
    EXPECT_EQ(View(), panned);
    EventSystem::S().Send(EventID::OnLimitCameraTouchMove, true);
    EXPECT_EQ(View(), (Vec2{6, 2.2f}));

    const Ref<Node> farAway = Node::Create("Target");
    farAway->SetPosition({20, -5});
    Camera::Main()->node().AddComponent<FixedFollowCamera>()->SetTarget(farAway);
    game().Wait(2);
    // The view is held short of its target: the node stands at (20, -5), the camera comes to rest
    // at (12, -1.8).
    EXPECT_EQ(View(), (Vec2{12, -1.8f}));

    FixedFollowCamera::Instance->DestorySelf();
    game().Step();
    EventSystem::S().Send(EventID::OnLimitCameraTouchMove, false);
    EXPECT_TRUE(CanPan());
}

TEST_F(ShellScreenTest, TheCardHoldsLittleOfTheGroundWhereverTheViewLooks) {
    // A tile of the ground goes to the card while any of it is in view or about to come into it.
    PanZoomCamera& view = *Camera::Main()->GetComponent<PanZoomCamera>();
    struct Tile {
        Rect place, reach; // In the world, and grown by how far ahead of the view it goes to the card.
        float pixels;
    };
    std::vector<Tile> tiles;
    // Each corner starts at the opposite limit, so that the limits themselves cannot pass for the
    // ground's edges when tiles are missing.
    Vec2 low = view.limits.max(), high = view.limits.min();
    float total = 0;
    for (const Ref<SpriteRenderer>& tile : game().Find("Sect/Ground").GetComponentsInChildren<SpriteRenderer>()) {
        const Rect place = MapRect(tile->node().localToWorld(), tile->bounds());
        // A tile 10 wide at x 0 with ahead 2 has a reach from -2 to 12.
        const float ahead = tile->ahead;
        tiles.push_back({place,
                         {place.x - ahead, place.y - ahead, place.width + 2 * ahead, place.height + 2 * ahead},
                         static_cast<float>(tile->sprite->rect.width * tile->sprite->rect.height)});
        total += tiles.back().pixels;
        low = {std::min(low.x, place.x), std::min(low.y, place.y)};
        high = {std::max(high.x, place.max().x), std::max(high.y, place.max().y)};
    }
    const Rect ground = Rect::FromCorners(low, high);
    for (const auto& [edge, limit] : {std::pair{low, view.limits.min()}, {high, view.limits.max()}}) {
        EXPECT_NEAR(edge.x, limit.x, 1e-3f) << "the ground covers all that the camera may show, and no more";
        EXPECT_NEAR(edge.y, limit.y, 1e-3f);
    }

    // Built before the loops, while the camera still has its own size and place for the menu row;
    // the loops overwrite both.
    const struct {
        const char* name;
        float size;
        Vec2 centre;
    } views[] = {{"menu", Camera::Main()->orthographicSize, View()},
                 {"in", 5, {6, 2.2f}},
                 {"out", 13, {6, 2.2f}},
                 {"west", 10, {-20, 2}},
                 {"east", 10, {30, 2}},
                 {"north", 10, {5, 30}},
                 {"south", 10, {5, -30}}};
    for (const auto& [width, height] : {std::pair{720, 1280}, {720, 1680}, {960, 1280}}) {
        Screen::SetSize(width, height);
        for (const auto& [name, size, centre] : views) {
            Camera::Main()->orthographicSize = size;
            view.LookAt(centre);
            // Read after the screen size, the zoom and LookAt are all set, since each of them
            // changes what is seen.
            const Rect seen = Camera::Main()->worldRect();
            float held = 0;
            int drawn = 0;
            for (const Tile& tile : tiles) {
                // A tile is held by its reach but drawn by its place, so one just outside the view
                // counts for memory and not for draw calls.
                held += tile.reach.Overlaps(seen) ? tile.pixels : 0;
                drawn += tile.place.Overlaps(seen) ? 1 : 0;
            }
            // The view is clipped to the ground first, so that empty space beyond it does not
            // raise the allowance. A view that shows 20% of the ground may hold up to 75% of its
            // pixels.
            const Rect shown = seen.Intersection(ground);
            const float share = held / total, shownShare = shown.width * shown.height / (ground.width * ground.height);
            std::cout << fmt::format("{}x{} {:8} shows {:3.0f}% and holds {:3.0f}% of the ground in {:2} tiles\n",
                                     width, height, name, 100 * shownShare, 100 * share, drawn);
            // Past what it shows, no more than the tiles round the edges of the view; the whole went before.
            EXPECT_LE(share, shownShare + 0.55f) << width << "x" << height << " " << name;
            if (width != Screen::DESIGN_WIDTH || height != Screen::DESIGN_HEIGHT || size > 10) continue;
            EXPECT_LE(share, 0.55f) << name; // Half the tiles, and where they overlap.
            // Each tile drawn is a draw call of its own, and the rest of the menu takes 22 of the 30 a frame may.
            EXPECT_LE(drawn, 8) << name;
        }
    }
    Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT);
}

TEST_F(ShellScreenTest, DeveloperKeysAreDeadInAReleaseAndWhileTyping) {
    game().Press(KeyCode::Y);
    AppConfig::S().appMode = APP_MODE::DebugMode;
    Input::StartTextInput({});
    game().Press(KeyCode::Y);
    // One look covers both presses: the first before debug mode was on, the second while text
    // input was open. The third press then adds 50000 to the 500.
    EXPECT_EQ(player().GetCoinNum(), 500);
    Input::StopTextInput();
    game().Press(KeyCode::Y);
    EXPECT_EQ(player().GetCoinNum(), 50500);
}

TEST_F(ShellScreenTest, EveryDeveloperKeyIsHarmlessInAnEmptySect) {
    using enum KeyCode;
    AppConfig::S().appMode = APP_MODE::DebugMode;
    // All keys run in one session, so later ones meet whatever the earlier ones opened. Z comes
    // twice in a row to cover its second press as well.
    for (const KeyCode key : {R, A, H, T, F, G, Z, Z, X, C, Q, E, F1, F2, V, F3, W}) {
        game().Press(key);
        game().Wait(0.5);
    }
    EXPECT_TRUE(IsShown("RewardPanel"));
    EXPECT_TRUE(IsShown("SignInPanel"));
}

TEST_F(ShellScreenTest, EachWayOutOfAQuestionGivesItsOwnAnswerOnce) {
    std::string answers;
    // The empty name stands for a tap at (360, 250) instead of on a button. Four ways out give
    // three letters, so one of them closes the panel without calling either callback.
    for (const std::string button : {"AcceptBtn", "RefuseBtn", "CloseBtn", ""}) {
        LogPanel::Ask(
            {"一二三四五六七八九十", "?"}, [&] { answers += "y"; }, [&] { answers += "n"; });
        game().Wait(0.5);
        // The text is dealt out one character to a slot, and the eighth is 八, so the split must
        // count characters and not UTF-8 bytes.
        game().Expect("LogPanel/Slot8", "八");
        const Vec2 point =
            button.empty() ? Vec2{360, 250} : NodeQuery::ScreenRect(game().Find("LogPanel/" + button)).center();
        game().TapAt(point);
        // The point was taken before the first tap, so this one lands on the same spot of a
        // question already answered and must add no letter.
        game().TapAt(point);
        game().Wait(0.5);
        EXPECT_FALSE(IsShown("LogPanel"));
        EXPECT_EQ(NodeQuery::Obstruction(game().Find("SettingBtn")), "");
    }
    EXPECT_EQ(answers, "ynn");
}

TEST_F(ShellScreenTest, ATalkBubbleFollowsItsSpeakerAndOutlivesThem) {
    const Ref<Node> speaker = Node::Create("Speaker");
    WorldUIPanel::S->ShowWorkText(speaker, "Hello");
    // The speaker moves to the middle of the view after the bubble is up, so a centre near 360 of
    // 720 pixels shows that the bubble came along.
    speaker->SetPosition({6, 2.2f});
    game().Wait(1);
    const Rect bubble = NodeQuery::ScreenRect(game().Find("WorldUIPanel/Bubble"));
    EXPECT_NEAR(bubble.center().x, 360, 1);
    EXPECT_GT(bubble.y, 700);
    speaker->Destroy();
    game().Wait(2.1);
    EXPECT_FALSE(IsShown("WorldUIPanel/Bubble"));
}

TEST_F(ShellScreenTest, ATalkBubbleStaysOnTheScreenWithItsTailOverTheSpeaker) {
    // The camera shows x from 0.375 to 11.625 at 64 pixels a unit.
    for (const float x : {0.6f, 6.0f, 11.4f}) {
        const Ref<Node> speaker = Node::Create("Speaker");
        speaker->SetPosition({x, 2.2f});
        WorldUIPanel::S->ShowWorkText(speaker, "Volunteers first, then the rest of you.");
        game().Wait(0.5);
        const Rect bubble = NodeQuery::ScreenRect(game().Find("WorldUIPanel/Bubble"));
        EXPECT_GE(bubble.x, 0) << x;
        EXPECT_LE(bubble.max().x, 720) << x;
        // At x 0.6 the speaker stands at pixel 14.4, nearer the screen's edge than 26, so the tail
        // stops at bubble.x + 26. At 6.0 the speaker stands at pixel 360 and the tail points
        // straight at it.
        EXPECT_NEAR(NodeQuery::ScreenRect(game().Find("WorldUIPanel/Bubble/Tail")).center().x,
                    std::clamp((x - 0.375f) * 64, bubble.x + 26, bubble.max().x - 26), 1)
            << x;
        speaker->Destroy();
        game().Wait(3);
    }
}

TEST_F(ShellScreenTest, TalkBubblesOfSpeakersSideBySideKeepApartAndOnTheScreen) {
    // In the middle of the view, and so near its top that a bubble over the speaker would run off it.
    for (const float y : {2.2f, 11.6f}) {
        std::vector<Ref<Node>> speakers;
        for (const char* line : {"Volunteers first, then the rest of you.", "Chopping is sabre practice too.", "Hm."}) {
            speakers.push_back(Node::Create("Speaker"));
            // size() already counts this speaker, so the three stand at 6.0, 6.2 and 6.4. That is
            // about 13 pixels apart at 64 a unit, so bubbles centred on them would overlap.
            speakers.back()->SetPosition({5.8f + 0.2f * static_cast<float>(speakers.size()), y});
            WorldUIPanel::S->ShowWorkText(speakers.back(), line);
        }
        game().Wait(0.5);
        EXPECT_EQ(Join(TextFit::Faults(), "\n"), "") << y;
        for (const Ref<Node>& speaker : speakers) speaker->Destroy();
        game().Wait(3);
    }
}

TEST_F(ShellScreenTest, ATalkBubbleComesWholeOutFromUnderEachPartOfTheHudOrWaitsWhereItWouldComeDownOnItsSpeaker) {
    clan().SetClanName("Snowglen");
    game().Wait(0.5);
    const auto part = [&](const char* name) {
        return NodeQuery::ScreenRect(game().Find("MainMenuPanel/" + std::string(name)));
    };
    const std::vector<const char*> parts{"NamePlate", "Counters", "Side", "Buttons"};
    const Rect screen = Rect::FromCorners({}, Screen::size());
    const Ref<Node> speaker = Node::Create("Speaker");
    speaker->SetPosition({6, 2.2f});
    WorldUIPanel::S->ShowWorkText(speaker, "Chopping is sabre practice too.");
    game().Wait(0.1);
    // Where the bubble stands over its speaker, unmoved, in the middle of the view.
    const Camera& camera = *Camera::Main();
    const Rect unmoved = NodeQuery::ScreenRect(game().Find("WorldUIPanel/Bubble"));
    // How far the bubble's centre stands from its speaker on the screen. Taking it off a target
    // point gives the spot where the speaker must stand for an unmoved bubble to be centred on
    // that point.
    const Vec2 rise = unmoved.center() - camera.WorldToScreenPoint({6, 2.2f});
    std::vector<std::string> hidden;
    for (const char* name : parts) {
        // Its unmoved bubble in the middle of the part, and with a quarter of it in across the edge that faces the
        // sect.
        const Rect hud = part(name);
        const bool isHigh = hud.center().y > screen.center().y;
        // A part in the upper half faces the sect with its lower edge. For a bubble 80 high the
        // centre goes 20 below that edge, so its top 20 pixels lie under the part; a low part
        // mirrors this.
        const float edge = isHigh ? hud.y - unmoved.height / 4 : hud.max().y + unmoved.height / 4;
        for (const auto& [where, y] : {std::pair{"middle", hud.center().y}, {"edge", edge}}) {
            const std::string aim = fmt::format("{} {}", name, where);
            speaker->SetPosition(Vec3(camera.ScreenToWorldPoint(Vec2{hud.center().x, y} - rise)));
            game().Step();
            game().Step();
            if (!IsShown("WorldUIPanel/Bubble")) {
                // Hiding is no failure yet; the whole list is compared after the loops, where a
                // bubble hidden at any other spot shows up.
                hidden.push_back(aim);
                continue;
            }
            const Rect bubble = NodeQuery::ScreenRect(game().Find("WorldUIPanel/Bubble"));
            EXPECT_TRUE(bubble.x >= 0 && bubble.y >= 0 && bubble.max().x <= screen.max().x &&
                        bubble.max().y <= screen.max().y)
                << aim << ": the bubble at " << bubble.x << "," << bubble.y << " runs off the screen";
            // All four parts are checked, since moving out from under one could push the bubble
            // under another.
            for (const char* other : parts)
                EXPECT_FALSE(part(other).Overlaps(bubble))
                    << aim << ": the bubble at " << bubble.x << "," << bubble.y << " lies under the HUD's " << other;
            // Out from under a bar above, it comes down no lower than the top of its speaker's face.
            EXPECT_LE(rise.y - (bubble.center().y - camera.WorldToScreenPoint(speaker->position().xy()).y),
                      0.45f * camera.pixelsPerUnit() + 1)
                << aim;
        }
    }
    // Under the bars across the top it would have to come down on its speaker's face.
    EXPECT_EQ(hidden, (std::vector<std::string>{"NamePlate middle", "Counters middle"}));
    speaker->Destroy();
}

TEST_F(ShellScreenTest, ASecondMaskRequestRestartsItsTime) {
    // The second check comes 0.6 after the first request but 0.3 after the second. The mask must
    // be gone 0.5 after the second, so it can still block at 0.6 only because its time began
    // again.
    for (int i = 0; i < 2; ++i) {
        EventSystem::S().Send(EventID::OnShowMaskWithAlphaZeroPanel);
        game().Wait(0.3);
        EXPECT_THROW(game().Tap("SettingBtn"), std::runtime_error);
    }
    game().Wait(0.2);
    game().Tap("SettingBtn");
}

TEST_F(ShellScreenTest, TheSpotlightSettlesOnItsLatestTargetAndLetsOnlyThatBeTouched) {
    const Ref<Node> mask = Node::Create("Veil", &game().Find("MainMenuPanel"));
    mask->SetLayer(static_cast<int>(Layer::UI));
    const auto veil = mask->AddComponent<Spotlight>();
    veil->uiRect().SetAnchors({0, 0}, {1, 1});
    const auto circle = mask->AddComponent<CircleShaderControl>();
    circle->Init(&UiRect::Of(game().Find("ChallengeBtn")));
    game().Wait(0.8);

    UiRect& target = UiRect::Of(game().Find("SettingBtn"));
    circle->Init(&target);
    EXPECT_EQ(circle->currentRadius(), 2000);
    // Half the diagonal: for a button of 60 by 80 that is 50, and the circle would settle at 57.5.
    const float resting = target.size().Length() / 2;
    game().Wait(1.52);
    EXPECT_NEAR(circle->currentRadius(), resting * 1.15f, 0.5f);
    // Holes are measured from the middle of the screen and screenRect from its corner, hence the
    // half size taken off.
    EXPECT_LT(Distance(veil->holes().at(0).bounds.center(), target.screenRect().center() - Screen::size() / 2), 1);
    EXPECT_THROW(game().Tap("ChallengeBtn"), std::runtime_error);
    game().Tap("SettingBtn");
}

TEST_F(ShellScreenTest, AListThatFitsItsViewHasNoPositionToScrollTo) {
    const Template list(
        R"(<List size="200 300" gap="0" padding="0"><Repeat n="1 2 3"><Box size="100"/></Repeat></List>)", "List",
        "test");
    const Ref<ScrollView> view = list.Instantiate(&game().Find("MainMenuPanel"))->GetComponent<ScrollView>();
    // Three boxes of 100 fill the view of 300 exactly, so the distance to scroll is 0 and must not
    // be divided by.
    EXPECT_EQ(ScrollViewExtension::GetScrollViewNormalizedPosition(*view, view->content(), 0, 300), 0);
    EXPECT_EQ(ScrollViewExtension::GetScrollViewNormalizedPosition(*view, 1, true, 0), 1);

    // Now 300 of content in a view of 100 leaves 200 to scroll, and 0.25 lies 50 from the end
    // whose position is 0.
    view->uiRect().SetHeight(100);
    EXPECT_FLOAT_EQ(ScrollViewExtension::GetScrollViewNormalizedPosition(*view, 1, true, 50), 0.25f);
    EXPECT_EQ(ScrollViewExtension::GetScrollViewNormalizedPosition(*view, 3), 0);
}

} // namespace
