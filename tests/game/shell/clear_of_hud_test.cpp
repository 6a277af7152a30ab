#include "dev/driver.h"
#include "dev/game_start.h"
#include "dev/monkey/sect_age.h"
#include "dev/node_query.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/visitors/visitor_system.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_view.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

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

/// Every bubble that can be tapped and every building's mark, as they stand now.
std::vector<std::pair<std::string, Rect>> TapPoints() {
    std::vector<std::pair<std::string, Rect>> points;
    for (Node* node : NodeQuery::Find("Sect").at(0)->Subtree(false)) {
        if (const Ref<Collider> collider = node->PeekComponent<Collider>();
            collider && node->layer() == static_cast<int>(Layer::Bubble))
            points.emplace_back(node->Path(), OnScreen(collider->bounds()));
        if (node->name() == "Mark")
            if (const Ref<SpriteRenderer> mark = node->PeekComponent<SpriteRenderer>())
                points.emplace_back(node->Path(), OnScreen(mark->bounds()));
    }
    return points;
}

class ClearOfHudTest : public testing::TestWithParam<Sight> {};

TEST_P(ClearOfHudTest, NothingToTapLiesUnderTheHudInTheOpeningView) {
    const Sight& sight = GetParam();
    Driver game({.width = sight.width, .height = sight.height});
    game.Boot();
    if (sight.age == SectAge::New)
        ReachMainMenu(game);
    else
        EnterSect(game, sight.age);
    // All that could come up at once: each bubble, each mark, the name and both visitors.
    Clan().SetClanName("Snowglen");
    for (Node* node : NodeQuery::Find("Sect").at(0)->Subtree(true))
        if (node->layer() == static_cast<int>(Layer::Bubble) || node->name() == "TipsRoot") node->SetActive(true);
    VisitorSystem::S().CreateVisitor();
    VisitorSystem::S().CreateVisitor();
    game.Wait(1);
    ASSERT_EQ(HudRects().size(), 7);

    const Rect screen = Rect::FromCorners({}, Screen::size());
    int seen = 0;
    for (const auto& [point, rect] : TapPoints()) {
        // What a drag must bring into view first.
        if (!screen.Contains(rect.center())) continue;
        ++seen;
        for (const auto& [part, hud] : HudRects())
            EXPECT_FALSE(hud.Overlaps(rect))
                << point << " at " << Describe(rect) << " lies under the HUD's " << part << " at " << Describe(hud);
    }
    EXPECT_GT(seen, 10) << "bubbles and marks in view";
}

TEST(ClearOfHud, ARewardBubbleOverADiscipleComesOutFromUnderEachPartOfTheHud) {
    Driver game({.width = 720, .height = 1280});
    game.Boot();
    EnterSect(game, SectAge::Middle);
    Clan().SetClanName("Snowglen");
    VisitorSystem::S().CreateVisitor();
    VisitorSystem::S().CreateVisitor();
    game.Wait(1);
    ASSERT_EQ(HudRects().size(), 7);
    const Ref<CharacterController> disciple = MainGameMgr::S().characterMgr()->CharacterControllerList().at(0);
    disciple->SpawnTaskRewardBubble();
    const Ref<Collider> bubble = disciple->characterView()->GetComponentInChildren<Collider>(false);
    ASSERT_TRUE(bubble && bubble->node().layer() == static_cast<int>(Layer::Bubble));

    CharacterView& view = *disciple->characterView();
    const Vec2 rise = bubble->bounds().center() - view.node().position().xy(); // Before anything moved it.

    for (const auto& [part, hud] : HudRects()) {
        // The disciple stands where his bubble, unmoved, would be in the middle of the part.
        const Vec2 feet = Camera::Main()->ScreenToWorldPoint(hud.center()) - rise;
        view.SetPosition({feet.x, feet.y, view.node().position().z});
        game.Wait(0.05);
        const Rect rect = OnScreen(bubble->bounds());
        for (const auto& [other, covered] : HudRects())
            EXPECT_FALSE(covered.Overlaps(rect)) << "aimed at the " << part << ", the bubble at " << Describe(rect)
                                                 << " lies under the HUD's " << other << " at " << Describe(covered);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ClearOfHudTest,
    testing::Values(Sight{720, 1280, SectAge::New}, Sight{720, 1280, SectAge::Middle}, Sight{720, 1280, SectAge::Late},
                    Sight{720, 1680, SectAge::New}, Sight{720, 1680, SectAge::Middle}, Sight{720, 1680, SectAge::Late},
                    Sight{960, 1280, SectAge::New}, Sight{960, 1280, SectAge::Middle}, Sight{960, 1280, SectAge::Late}),
    [](const testing::TestParamInfo<Sight>& info) {
        return fmt::format("{}x{}_{}", info.param.width, info.param.height, EnumName(info.param.age));
    });

} // namespace
