// How the figures of a sect that the bot has played stand on the grounds, as a player sees them: apart from each other,
// their faces clear of the tip marks, and in front of a building only when they stand in front of it.

#include "base/enum_names.h"
#include "dev/driver.h"
#include "dev/game_start.h"
#include "engine/navigation/walk_map.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_view.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "support/bot_sect.h"
#include "support/sanitizer.h"
#include "support/temporary_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Moxhaven::Game {
namespace {

namespace fs = std::filesystem;

/// As the figures are drawn, about their feet: the whole body, and the face under the hair.
Rect BodyAt(Vec2 feet) {
    return {feet.x - 0.3f, feet.y, 0.6f, 1.3f};
}
Rect FaceAt(Vec2 feet) {
    return {feet.x - 0.27f, feet.y + 0.55f, 0.54f, 0.55f};
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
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

/// Each fault of the moment, named so that the same one seen again counts once.
void Look(std::set<std::string>& faults) {
    std::vector<std::pair<std::string, Ref<CharacterView>>> figures;
    for (const Ref<CharacterController>& each : MainGameMgr::S().characterMgr()->CharacterControllerList())
        if (each->CurState() != CharacterStateID::Battle && each->characterView()->Body()->activeInHierarchy())
            figures.emplace_back(fmt::format("{} {}", EnumName(each->CurState()), each->CharacterId()),
                                 each->characterView());
    std::vector<Rect> marks;
    for (const Ref<FacilityView>& view : Scene::FindComponents<FacilityView>())
        if (const auto mark = view->ShownTipBounds()) marks.push_back(*mark);
    const std::vector<Building> buildings = Buildings();

    // Those walking pass by: what a player sees of the sect is those who stand.
    for (const auto& [id, view] : figures) {
        if (view->IsMoving()) continue;
        const Vec2 feet = view->node().position().xy();
        const std::string who = fmt::format("{} at {:.2f},{:.2f}", id, feet.x, feet.y);
        for (const auto& [otherId, other] : figures) {
            if (otherId <= id || other->IsMoving()) continue;
            const Vec2 there = other->node().position().xy();
            const float share = Area(FaceAt(feet).Intersection(FaceAt(there))) / Area(FaceAt(feet));
            if (share > 0.2f)
                faults.insert(fmt::format("{} and {} at {:.2f},{:.2f}: faces {:.0f}% on each other", who, otherId,
                                          there.x, there.y, share * 100));
        }
        for (const Rect& mark : marks)
            if (FaceAt(feet).Overlaps(mark))
                faults.insert(fmt::format("{}: a tip mark at {:.2f},{:.2f} on the face", who, mark.x, mark.y));
        for (const Building& building : buildings) {
            if (!BodyAt(feet).Overlaps(building.drawn)) continue;
            const Vec2 inside{(feet.x - building.drawn.x) / building.drawn.width,
                              (feet.y - building.drawn.y) / building.drawn.height};
            if (feet.y > building.sortedAt && building.look->AlphaAt(inside) > 0.5f)
                faults.insert(fmt::format("{}: its feet hidden by {}, it seems to stand on it", who, building.name));
            const std::optional<float> base = BaseLineAt(building.footprint, feet.x);
            if (!base) continue;
            // Within a hair of either line, neither way of drawing it looks wrong.
            constexpr float kHair = 0.05f;
            const bool drawnInFront = feet.y < building.sortedAt, standsInFront = feet.y < *base;
            if (drawnInFront != standsInFront && std::abs(feet.y - building.sortedAt) > kHair &&
                std::abs(feet.y - *base) > kHair)
                faults.insert(fmt::format("{}: drawn {} {}, but stands {} it", who,
                                          drawnInFront ? "in front of" : "behind", building.name,
                                          standsInFront ? "in front of" : "behind"));
        }
    }
}

/// Plays on a copy of the sect for half a minute, and then looks at it every three seconds for a minute.
std::set<std::string> FaultsIn(const fs::path& sect, int days) {
    const TemporaryFolder folder;
    fs::copy(sect, folder.path(), fs::copy_options::recursive);
    fs::remove(folder.path() / ".lock");
    Driver driver({.dataDir = folder.path(),
                   .now = DateTime{2026, 3, 2, 10}.AddSeconds(days * 86400.0),
                   .language = SystemLanguage::English});
    driver.Boot();
    ReachMainMenu(driver);
    driver.Wait(30);
    std::set<std::string> faults;
    for (int i = 0; i < 20; ++i) {
        driver.Wait(3);
        Look(faults);
    }
    return faults;
}

TEST(FiguresApart, InAMidAndALateSectNoneStandsOnAnotherOrUnderAMarkOrInTheWrongDepth) {
    for (const auto& [days, language] : {std::pair{4, "zh"}, {40, "en"}}) {
        if (kSanitized && days > 4) continue; // A month of play is too long for the bot under a sanitizer.
        SCOPED_TRACE(fmt::format("after {} days", days));
        EXPECT_THAT(FaultsIn(BotSect(days, language), days), testing::IsEmpty());
    }
}

} // namespace
} // namespace Moxhaven::Game
