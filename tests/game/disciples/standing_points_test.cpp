// Where the disciples of a full practice field or library stand, as a player sees them: apart, each face clear of the
// others and of the bars over their heads, on the ground that the place is drawn with; and where those who gather
// stand, apart from those who gather beside them.

#include "engine/animation/skeleton/skeleton.h"
#include "engine/navigation/walk_map.h"
#include "engine/render/sprite_renderer.h"
#include "game/disciples/sect_test.h"
#include "game/disciples/world/ground_spots.h"
#include "game/disciples/world/head_widgets.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/facilities/gathering/raw_mat_item.h"
#include "game/facilities/seats/seated_controller.h"
#include "game/facilities/work/work_system.h"
#include "game/shell/widgets/clear_of_hud.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Moxhaven::Game {
namespace {

/// The rectangle that a part of the figure covers in the world, about its pixels that are more than half opaque.
std::optional<Rect> Drawn(const CharacterView& view, std::string_view slot) {
    const Ref<Skeleton> skeleton = view.GetComponentInChildren<Skeleton>();
    const std::optional<Rect> bounds = skeleton->SlotOpaqueBounds(slot);
    if (!bounds) return std::nullopt;
    const Affine& toWorld = skeleton->node().localToWorld();
    return Rect::FromCorners(toWorld.Point(bounds->min()), toWorld.Point(bounds->max()));
}

Rect Drawn(const SpriteRenderer& renderer) {
    const Rect bounds = renderer.bounds();
    const Affine& toWorld = renderer.node().localToWorld();
    return Rect::FromCorners(toWorld.Point(bounds.min()), toWorld.Point(bounds.max()));
}

/// Where a mark is drawn when it shows in its own place, at the origin of the node that holds it, before it moves
/// out from under the HUD.
Rect AtHome(const SpriteRenderer& mark) {
    const Node* moves = &mark.node();
    while (!moves->GetComponent<ClearOfHud>()) moves = moves->parent();
    const Rect bounds = mark.bounds();
    const Affine& toWorld = moves->parent()->localToWorld();
    return Rect::FromCorners(toWorld.Point(bounds.min()), toWorld.Point(bounds.max()));
}

/// The facility's tip mark and the bubble that offers work there.
std::vector<Rect> MarksOver(const FacilityView& view) {
    return {AtHome(*view.node().FindByName("Mark")->GetComponent<SpriteRenderer>()),
            AtHome(*view.node().FindByName("WorkOffer")->FindByName("Back")->GetComponent<SpriteRenderer>())};
}

struct Seated {
    std::string who;
    Vec2 feet;
    Rect bar;
    /// Where its desk stands as it faces, and where it would stand as it faced the other way, if it has one.
    std::vector<Rect> desks;
};

Rect Mirrored(const Rect& rect, float x) {
    return {2 * x - rect.max().x, rect.y, rect.width, rect.height};
}

/// The whole body as drawn, about the feet.
Rect BodyAt(Vec2 feet) {
    return {feet.x - 0.3f, feet.y, 0.6f, 1.3f};
}

class StandingPoints : public SectTest {
protected:
    static SeatedController& seats(FacilityType facility) {
        return *managers().facilityMgr()->GetFacilityController(facility).As<SeatedController>();
    }

    /// Those at the seats of `facility` and the one who works at its door, once they have all come and set to work.
    std::vector<Seated> AtWork(FacilityType facility) {
        std::vector<Ref<CharacterController>> busy;
        for (const Ref<CharacterController>& each : sect().CharacterControllerList())
            if (each->characterModel().GetTargetFacilityType() == facility) busy.push_back(each);
        const auto working = [](const Ref<CharacterController>& each) {
            return each->characterView()->WorkProgressBar() && !each->characterView()->IsMoving();
        };
        for (int wait = 0; wait < 240 && !std::ranges::all_of(busy, working); ++wait) Pass(0.5);
        Pass(2); // The last to come is drawn back onto its place, from where it stepped aside on the way.
        std::vector<Seated> seated;
        for (const Ref<CharacterController>& each : busy) {
            const CharacterView& view = *each->characterView();
            const Vec2 feet = view.Body()->position().xy();
            const Ref<CharacterWorkProgressBar> bar = view.WorkProgressBar();
            if (!bar) ADD_FAILURE() << each->CharacterId() << " never set to work";
            std::vector<Rect> desks;
            if (const std::optional<Rect> desk = Drawn(view, "prop")) desks = {*desk, Mirrored(*desk, feet.x)};
            seated.push_back({fmt::format("{} at {:.2f},{:.2f}", each->CharacterId(), feet.x, feet.y), feet,
                              bar ? Drawn(*bar->GetComponentInChildren<SpriteRenderer>()) : Rect{}, desks});
        }
        return seated;
    }
};

/// Whether feet there stand on open ground a body wide and off the stairs, as the walk map has it.
bool OnOpenGround(Vec2 feet) {
    constexpr float kHalfBody = 0.3f, kByTheSteps = 0.4f;
    const WalkGraph& ground = WalkMap::Current()->graph();
    for (const Vec2 side : {Vec2{-kHalfBody, 0}, Vec2{kHalfBody, 0}, Vec2{0, -0.15f}, Vec2{0, 0.15f}, Vec2{}})
        if (!ground.IsWalkable(feet + side)) return false;
    return WalkMap::Current()->FromStairs(feet) > kByTheSteps;
}

/// Whether feet there stand on the paving of the facility's picture, with room to spare to either side and in front.
bool OnItsPicture(const FacilityView& view, Vec2 feet) {
    for (const DrawnPicture& picture : view.ShownPictures()) {
        if (!picture.building) continue;
        const Rect& drawn = picture.bounds;
        const auto opaque = [&](Vec2 at) {
            return drawn.Contains(at) &&
                   picture.look->AlphaAt({(at.x - drawn.x) / drawn.width, (at.y - drawn.y) / drawn.height}) > 0.5f;
        };
        constexpr float kRoom = 0.25f;
        return opaque(feet) && opaque(feet + Vec2{-kRoom, 0}) && opaque(feet + Vec2{kRoom, 0}) &&
               opaque(feet + Vec2{0, -kRoom / 2});
    }
    return false;
}

TEST_F(StandingPoints, AtAFullFieldOrLibraryEachFaceIsClearOfTheOthersAndOfTheirBarsAndStandsOnItsGround) {
    using enum FacilityType;
    const struct {
        FacilityType facility;
        int level;
        bool paved; ///< Whether its own picture is the ground they stand on.
    } kPlaces[] = {{PracticeFieldEast, 6, true}, {PracticeFieldWest, 6, true}, {KongfuLibrary, 5, false}};
    EventSystem::S().Send(EventID::OnUnlockWorkSystem);
    for (const auto& place : kPlaces) {
        Build(place.facility, place.level);
        for (const auto& seat : seats(place.facility).slots()) seat->SetCharacterItem(Enrol());
        Enrol();
        ASSERT_TRUE(WorkSystem::S().StartWork(place.facility));
    }
    for (const auto& [facility, level, paved] : kPlaces) {
        SCOPED_TRACE(EnumName(facility));
        const std::vector<Seated> seated = AtWork(facility);
        const FacilityView& view = *seats(facility).view();
        const DrawnGrounds grounds;
        std::vector<std::string> faults;
        for (size_t i = 0; i < seated.size(); ++i) {
            const Seated& one = seated[i];
            if (!OnOpenGround(one.feet)) faults.push_back(one.who + ": off the open ground");
            if (paved && !OnItsPicture(view, one.feet)) faults.push_back(one.who + ": off the field's paving");
            if (grounds.Tangled(one.feet)) faults.push_back(one.who + ": on or in a building");
            for (const Rect& mark : MarksOver(view))
                if (mark.Overlaps(FaceAt(one.feet)) || mark.Overlaps(one.bar))
                    faults.push_back(
                        fmt::format("{}: a mark at {:.2f},{:.2f} on its face or bar", one.who, mark.x, mark.y));
            for (size_t j = 0; j < seated.size(); ++j) {
                if (i == j) continue;
                const Seated& other = seated[j];
                const Rect face = FaceAt(other.feet);
                if (j > i && face.Intersection(FaceAt(one.feet)).Area() > 0.3f * face.Area())
                    faults.push_back(fmt::format("{} and {}: faces on each other", one.who, other.who));
                if (one.bar.Overlaps(face)) faults.push_back(fmt::format("{}: its bar on {}", one.who, other.who));
                // A desk stands on either side of its reader, as the reader last turned; one who sweeps by the door
                // may stand beside it.
                if (other.desks.empty()) continue;
                std::vector<Rect> room = other.desks;
                room.push_back(BodyAt(other.feet));
                for (const Rect& desk : one.desks)
                    if (std::ranges::any_of(room, [&](const Rect& taken) { return desk.Overlaps(taken); }))
                        faults.push_back(fmt::format("{}: no room for its desk by {}", one.who, other.who));
            }
        }
        EXPECT_EQ(std::ssize(seated), std::ssize(seats(facility).slots()) + 1);
        EXPECT_THAT(faults, testing::IsEmpty());
    }
}

TEST_F(StandingPoints, ThoseWhoGatherAtOnceStandOnTheGroundClearOfEachOthersFaces) {
    std::vector<std::pair<std::string, Vec2>> points;
    for (const Ref<RawMatItem>& place : Scene::FindComponents<RawMatItem>())
        for (const Ref<Node>& point : place->node().Children())
            if (point->name() == "collectPos") points.emplace_back(place->node().name(), point->position().xy());
    std::vector<std::string> faults;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!WalkMap::Current()->graph().IsWalkable(points[i].second))
            faults.push_back(points[i].first + " off the ground");
        for (size_t j = i + 1; j < points.size(); ++j) {
            const Rect face = FaceAt(points[i].second);
            if (face.Intersection(FaceAt(points[j].second)).Area() > 0.2f * face.Area())
                faults.push_back(fmt::format("{} at {:.2f},{:.2f} and {} at {:.2f},{:.2f}", points[i].first,
                                             points[i].second.x, points[i].second.y, points[j].first,
                                             points[j].second.x, points[j].second.y));
        }
    }
    EXPECT_GT(points.size(), 20u);
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace Moxhaven::Game
