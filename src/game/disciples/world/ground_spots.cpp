#include "game/disciples/world/ground_spots.h"

#include "base/polygon.h"
#include "base/random.h"
#include "engine/input/collider.h"
#include "engine/navigation/walk_map.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/way_ahead.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/facilities/buildings/picture_masks.h"
#include "game/facilities/gathering/raw_mat_item.h"

#include <bit>
#include <cmath>
#include <limits>

namespace Moxhaven::Game {
namespace {

/// Samples the segment more finely than any wall or footprint of the grounds is thin.
bool IsOpen(const WalkGraph& ground, Vec2 from, Vec2 to) {
    constexpr float kStep = 0.1f;
    const int steps = static_cast<int>(Distance(from, to) / kStep) + 1;
    for (int i = 0; i <= steps; ++i)
        if (!ground.IsWalkable(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)))) return false;
    return true;
}

/// Moves a bend away from its wall, by less where the ground is narrower.
Vec2 Widen(const WalkGraph& ground, Vec2 before, Vec2 bend, Vec2 after, float lane) {
    const Vec2 away = (bend - before).Normalized() - (after - bend).Normalized();
    if (away == Vec2{}) return bend;
    for (float offset = lane; offset > 0.05f; offset /= 2) {
        const Vec2 spot = bend + away.Normalized() * offset;
        if (IsOpen(ground, before, spot) && IsOpen(ground, spot, after)) return spot;
    }
    return bend;
}

/// The lowest point of an outline at `x`, where what stands on it meets the ground in front; none beyond its ends.
std::optional<float> FrontAt(const Polygon& outline, float x) {
    std::optional<float> lowest;
    const std::vector<Vec2>& corners = outline.points;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[i + 1 < corners.size() ? i + 1 : 0];
        if ((a.x <= x) == (b.x <= x)) continue;
        const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        lowest = std::min(lowest.value_or(y), y);
    }
    return lowest;
}

/// A point in the unit circle, the same for the same point and try.
Vec2 DrawnFrom(Vec2 point, int i) {
    uint64_t h = (uint64_t{std::bit_cast<uint32_t>(point.x)} << 32 | std::bit_cast<uint32_t>(point.y)) ^
                 (static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    constexpr float kTurn = 6.2831853f, kWhole = 4294967296.f;
    const float angle = static_cast<float>(h & 0xFFFFFFFFu) / kWhole * kTurn;
    const float distance = std::sqrt(static_cast<float>(h >> 32) / kWhole);
    return Vec2{std::cos(angle), std::sin(angle)} * distance;
}

/// As far as those who stroll keep from each other where there is room: a face is taller than it is wide, and one who
/// stood a head's width below another would have its head drawn over the other's face and body, so that the few who
/// stop at one way point would stand as one knot. A face's diagonal apart, two faces are clear whichever way they
/// stand.
const float kStrollersApart = std::hypot(FaceAt({}).width, FaceAt({}).height);

/// Whether the face of one walking by, at any of the points `passing`, would pass more than a brush through that of one
/// standing at `feet`.
bool InAWalkersWay(const std::vector<Vec2>& passing, Vec2 feet) {
    constexpr float kBrush = 0.3f;
    const Rect face = FaceAt(feet);
    return std::ranges::any_of(
        passing, [&](Vec2 walker) { return face.Intersection(FaceAt(walker)).Area() > kBrush * face.Area(); });
}

/// Where those of `everyone` but `who` who walk within `reach` of `point` will be from now until three seconds after
/// `who` `comesIn` there, a tenth of a second apart; not those who step, who stand again at once.
std::vector<Vec2> PassingBy(const CharacterView* who, const std::vector<Ref<CharacterView>>& everyone, Vec2 point,
                            float reach, float comesIn) {
    constexpr float kAhead = 3, kEach = 0.1f;
    std::vector<Vec2> passing;
    for (const Ref<CharacterView>& other : everyone)
        if (other.get() != who && other->IsMoving() && !other->Steps())
            for (float t = 0; t <= comesIn + kAhead; t += kEach)
                if (const Vec2 at = other->WhereIn(t); Distance(at, point) < reach) passing.push_back(at);
    return passing;
}

/// What a figure that stops keeps clear of, about the grounds as they are drawn; a face's diagonal from those who
/// stroll when `roomy`.
struct Crowd {
    Crowd(const CharacterView* who, const DrawnGrounds& grounds)
        : Crowd(who, Scene::FindComponents<CharacterView>(), grounds) {}
    /// With `everyone` on the scene, found once for several crowds.
    Crowd(const CharacterView* who, const std::vector<Ref<CharacterView>>& everyone, const DrawnGrounds& grounds,
          bool roomy = false)
        : grounds(grounds) {
        for (const Ref<CharacterView>& other : everyone)
            if (other.get() != who)
                standing.emplace_back(other->StandingPoint(), roomy && other->Strolls()
                                                                  ? std::max(other->Berth(), kStrollersApart)
                                                                  : other->Berth());
    }

    /// 1 where a figure stands clear, less the nearer it stands to another, and below 0 where it would be drawn
    /// tangled, by a mark or in the way of those who climb a stair, the lower the more of those, where it is still
    /// better off apart from the others. Lowest where a building's picture hides its feet: it stands in sight there,
    /// seeming to stand on the roof, worse than any other fault, as one that comes out of a door may have only such
    /// ground about it nearby. Where it `leavesRoomToPass`, a spot near a stair's end is as good as one half as far
    /// from another as it should be: worse than one a unit off with as much room, better than any with one more fault,
    /// and so than any on the steps; and one clear in all else but in the way of one walking by is only just short of
    /// clear, as in a crowd one who stood on another's face would be worse off.
    float RoomAt(Vec2 feet) const {
        constexpr int kOnTheRoof = 2;
        float room = 1;
        for (const auto& [other, berth] : standing) room = std::min(room, Distance(feet, other) / berth);
        const float fromStairs = map ? map->FromStairs(feet) : std::numeric_limits<float>::infinity();
        const int faults = (fromStairs < kOffTheSteps) + grounds.NearMark(feet) +
                           (grounds.Tangled(feet) || NearARoof(feet)) + (grounds.OutOfSight(feet) ? kOnTheRoof : 0);
        const bool nearTheSteps = leavesRoomToPass && fromStairs >= kOffTheSteps && fromStairs < kClearOfTheSteps;
        constexpr float kNearTheSteps = 0.5f, kJustShort = 0.99f;
        const float clear = room - 2.f * static_cast<float>(faults) - (nearTheSteps ? kNearTheSteps : 0.f);
        return clear >= 1 && leavesRoomToPass && InAWalkersWay(passing, feet) ? kJustShort : clear;
    }

    /// `feet` moved straight off the one whose berth it stands deepest in, to a hair beyond that berth; where it stands
    /// too near nobody, `feet` as they are.
    Vec2 OffTheNearest(Vec2 feet) const {
        constexpr float kHair = 0.01f;
        const auto nearest = std::ranges::min_element(standing, {}, [&](const std::pair<Vec2, float>& other) {
            return Distance(feet, other.first) / other.second;
        });
        if (nearest == standing.end()) return feet;
        const auto& [other, berth] = *nearest;
        if (other == feet || Distance(feet, other) >= berth) return feet;
        return other + (feet - other).Normalized() * (berth + kHair);
    }

    /// Where a fifth of a second's walk onto open ground, whichever way, takes its feet under a building's picture:
    /// one that set off that way would be on the roof before it had faded out of sight. Looked at finer than the thin
    /// corner of a roof, where a picture is near.
    bool NearARoof(Vec2 feet) const {
        constexpr float kWalk = 0.3f, kFine = 0.05f;
        WalkMap* ground = WalkMap::Current();
        if (!ground) return false;
        const DrawnGrounds near = grounds.WallsNear({feet.x - kWalk, feet.y - kWalk, 2 * kWalk, 2 * kWalk});
        for (float x = -kWalk; x < kWalk + kFine / 2; x += kFine)
            for (float y = -kWalk; y < kWalk + kFine / 2; y += kFine) {
                const Vec2 there = feet + Vec2{x, y};
                if (Vec2{x, y}.Length() <= kWalk && near.OutOfSight(there) && ground->graph().IsWalkable(there))
                    return true;
            }
        return false;
    }

    /// How far the feet of one who stands keep off the steps of every stair, where those who climb it would squeeze
    /// past; and how far one who chooses where to stop keeps off them where there is room, where those who climb it
    /// fall back behind each other and have no room to step round one who stands there.
    static constexpr float kOffTheSteps = 0.4f, kClearOfTheSteps = 1;

    std::vector<std::pair<Vec2, float>> standing; ///< Each with its berth.
    const DrawnGrounds& grounds;
    const WalkMap* map = WalkMap::Current();
    /// Where those walking by will be over the next seconds, a tenth of a second apart.
    std::vector<Vec2> passing;
    /// Whether a unit off the steps of every stair is better than 0.4, and a spot out of the way of those `passing`
    /// better than one in it.
    bool leavesRoomToPass = false;
};

/// Where those who gather raw materials stand at work.
std::vector<Vec2> GatheringPlaces() {
    std::vector<Vec2> places;
    for (const Ref<RawMatItem>& item : Scene::FindComponents<RawMatItem>())
        for (const Ref<Node>& place : item->collectPlaces()) places.push_back(place->position().xy());
    return places;
}

/// What one who chooses where to stop keeps clear of: a head's width from the gathering `places` too, as if one stood
/// there, as one sent to gather walks straight to its place, beside whoever stopped there; a unit off the steps of
/// every stair, where those who climb or come down it have no room to step round one who stands there; and the ways
/// of those walking within `reach` of `point` from now until three seconds after it `comesIn` there, as where a
/// building or a mark leaves a crowd only a lane beside a way point, it would stand in that lane, and those who meet
/// there would have no room to step round it. One who strolls there from afar chooses as it sets off, and those
/// already on their way may come by only as it gets there.
Crowd WhereToStop(const CharacterView* who, const std::vector<Ref<CharacterView>>& everyone,
                  const DrawnGrounds& grounds, const std::vector<Vec2>& places, bool roomy, Vec2 point, float reach,
                  float comesIn) {
    Crowd crowd(who, everyone, grounds, roomy);
    for (const Vec2 place : places) crowd.standing.emplace_back(place, FaceAt({}).width);
    crowd.passing = PassingBy(who, everyone, point, reach, comesIn);
    crowd.leavesRoomToPass = true;
    return crowd;
}

/// Whether `who`, stepping to `spot` from where it stands, would come to be drawn in a building's wall, or with its
/// feet under a roof, before it is back on its feet. Just stopped from a walk, it may still be drawn aside of them, and
/// it comes back onto them at a side-step's pace as it steps; the step is open from where it is drawn, but past a
/// building's corner its feet may go on below a wall that it is still drawn in, and it would be drawn on them at once,
/// or under a roof sooner than it could fade out of sight.
bool StepsIntoAWallOrUnderARoof(const CharacterView& who, Vec2 spot, const DrawnGrounds& grounds) {
    Vec2 at = who.node().position().xy(), aside = who.DrawnAside();
    if (aside == Vec2{}) return false;
    const float stride = who.WalkPace() * WayAhead::kEach;
    const std::vector<Vec2> way = StepWay(at, spot);
    auto next = way.begin();
    while (aside != Vec2{}) {
        for (float left = stride; left > 0 && next != way.end();) {
            const Vec2 to = Toward(at, *next, left);
            left = to == *next ? left - Distance(at, to) : 0;
            at = to;
            if (left > 0) ++next;
        }
        aside = Toward(aside, {}, kAsidePace * WayAhead::kEach);
        const Vec2 drawn = at + aside;
        if (aside != Vec2{} &&
            ((grounds.InWall(drawn) && !grounds.InWall(at)) || (grounds.OutOfSight(drawn) && !grounds.OutOfSight(at))))
            return true;
    }
    return false;
}

/// Whether the ground is open from a point to each spot tried about it, and a `stepper` standing there steps to the
/// spot without being drawn in a building's wall or with its feet under a roof, kept by the try: a second look about
/// the same point tries most of the same spots, and sampling the way to one costs far more than weighing its room.
class OpenAbout {
public:
    OpenAbout(const WalkGraph& ground, Vec2 point, const CharacterView* stepper, const DrawnGrounds& grounds)
        : m_Ground(ground), m_Point(point), m_Stepper(stepper), m_Grounds(grounds) {}

    /// Whether the try `i` of the point's spots, at `spot`, is open, as kept from the last look at it.
    bool operator()(size_t i, Vec2 spot) {
        if (i >= m_Tried.size()) m_Tried.resize(i + 1);
        if (m_Tried[i] && m_Tried[i]->first == spot) return m_Tried[i]->second;
        const bool open = At(spot);
        m_Tried[i].emplace(spot, open);
        return open;
    }
    /// Whether `spot` is open, looked at afresh.
    bool At(Vec2 spot) const {
        return IsOpen(m_Ground, m_Point, spot) &&
               !(m_Stepper && StepsIntoAWallOrUnderARoof(*m_Stepper, spot, m_Grounds));
    }

private:
    const WalkGraph& m_Ground;
    Vec2 m_Point;
    const CharacterView* m_Stepper;
    const DrawnGrounds& m_Grounds;
    std::vector<std::optional<std::pair<Vec2, bool>>> m_Tried;
};

/// A crowd spreads farther out, up to thrice as far, and where that has no clear spot, on up to six times as far, as
/// a building's picture or a crowd may fill all the ground about a point; only then it stands closer than it should,
/// where there is most room, and with it how much. The game's chance gives the first spot that opens, as it did before
/// anyone kept clear, and the rest come from the point itself, so that whatever chance decides next comes out as it
/// would have.
std::pair<Vec2, float> RoomiestSpot(OpenAbout& isOpen, Vec2 point, float radius, const Crowd& crowd,
                                    int byChanceTries) {
    constexpr int kTries = 48, kFartherTries = 96;
    std::optional<Vec2> roomiest;
    float mostRoom = std::numeric_limits<float>::lowest();
    int crowded = 0;
    for (int i = 0; i < kTries + kFartherTries; ++i) {
        const float reach = radius * (1 + 2 * static_cast<float>(std::min(crowded, kTries)) / kTries +
                                      3 * static_cast<float>(std::max(i - kTries, 0)) / kFartherTries);
        const bool byChance = i < byChanceTries && !roomiest;
        const Vec2 spot = point + (byChance ? Random::InsideUnitCircle() : DrawnFrom(point, i)) * reach;
        if (!isOpen(static_cast<size_t>(i), spot)) continue;
        const float room = crowd.RoomAt(spot);
        if (room >= 1) return {spot, room};
        if (room > mostRoom) roomiest = spot, mostRoom = room;
        ++crowded;
    }
    return {roomiest.value_or(point), mostRoom};
}

/// A spot clear of the others and of the gathering places, a face's diagonal from those who stroll where there is room
/// for that, and else only as clear as any others keep, each a unit off the stairs' steps. Where neither is clear, the
/// roomiest of both is most often too near only one, and a hair farther off that one, where it is in view of the point,
/// it stands clear; else one clear of the others nearer a stair's end, but not on its steps, or in the way of one
/// walking by, rather than on another's face, or that hair off the one it is nearest; else the roomier of that one and
/// the roomiest, weighed without the unit off the steps and the ways of those walking by, as one half a berth from
/// another would have its face on the other's. Where `who` `steps` there from `point`, its feet, it looks only at
/// spots it steps to without being drawn in a building's wall or with its feet under a roof. The ways of those walking
/// by are looked at until three seconds after it `comesIn` there.
Vec2 FindSpot(Vec2 point, float radius, const CharacterView* who, int byChanceTries, bool steps, float comesIn) {
    WalkMap* map = WalkMap::Current();
    if (!map) return point;
    const DrawnGrounds grounds;
    const std::vector<Ref<CharacterView>> everyone = Scene::FindComponents<CharacterView>();
    const std::vector<Vec2> places = GatheringPlaces();
    OpenAbout isOpen(map->graph(), point, steps ? who : nullptr, grounds);
    // As far as a crowd spreads, and a face more.
    constexpr float kSpreads = 6;
    const float reach = kSpreads * radius + FaceAt({}).height;
    const auto [roomy, roomyRoom] = RoomiestSpot(
        isOpen, point, radius, WhereToStop(who, everyone, grounds, places, true, point, reach, comesIn), byChanceTries);
    if (roomyRoom >= 1) return roomy;
    const Crowd crowd = WhereToStop(who, everyone, grounds, places, false, point, reach, comesIn);
    const auto [closer, room] = RoomiestSpot(isOpen, point, radius, crowd, 0);
    const Vec2 roomiest = room >= crowd.RoomAt(roomy) ? closer : roomy;
    const Vec2 off = crowd.OffTheNearest(roomiest);
    const auto offIsClearOf = [&](const Crowd& of) { return off != roomiest && isOpen.At(off) && of.RoomAt(off) >= 1; };
    if (offIsClearOf(crowd)) return off;
    if (crowd.RoomAt(roomiest) >= 1) return roomiest;
    Crowd inTheWay = crowd;
    inTheWay.leavesRoomToPass = false;
    const auto [free, freeRoom] = RoomiestSpot(isOpen, point, radius, inTheWay, 0);
    if (freeRoom >= 1) return free;
    if (offIsClearOf(inTheWay)) return off;
    return freeRoom > inTheWay.RoomAt(roomiest) ? free : roomiest;
}

} // namespace

namespace {

/// The node that holds the grounds of the walk map and all that stands on them, or the scene's root without one.
const Node& Grounds() {
    const WalkMap* map = WalkMap::Current();
    const Node* grounds = map ? map->node().parent() : nullptr;
    return grounds ? *grounds : Scene::Root();
}

} // namespace

std::vector<Ref<FacilityView>> FacilitiesOnTheGrounds() {
    return Grounds().GetComponentsInChildren<FacilityView>();
}

DrawnGrounds::DrawnGrounds() : DrawnGrounds(FacilitiesOnTheGrounds()) {}

DrawnGrounds::DrawnGrounds(const std::vector<Ref<FacilityView>>& facilities) {
    for (const Ref<FacilityView>& facility : facilities) {
        std::ranges::copy(facility->ShownPictures(), std::back_inserter(m_Pictures));
        if (const auto mark = facility->ShownTipBounds()) m_Marks.push_back(*mark);
    }
    for (const Ref<Collider>& bubble : Grounds().GetComponentsInChildren<Collider>())
        if (bubble->node().layer() == static_cast<int>(Layer::Bubble) && bubble->enabled())
            m_Bubbles.push_back(bubble->bounds());
    // The footprints are the obstacles of the ground that they stand on.
    if (const WalkMap* map = WalkMap::Current())
        for (const Ref<WalkObstacle>& obstacle : map->GetComponentsInChildren<WalkObstacle>()) {
            Polygon outline = obstacle->outline.Transformed(obstacle->node().localToWorld());
            const Rect bounds = outline.bounds();
            m_Footprints.push_back({std::move(outline), bounds});
        }
}

DrawnGrounds::DrawnGrounds(Part) {}

DrawnGrounds::~DrawnGrounds() = default;

bool DrawnGrounds::NearMark(Vec2 feet) const {
    // A bubble never fades, so that only one on the face itself is in the way.
    const Rect face = FaceAt(feet), near = face.Expanded(kNearAMark);
    return std::ranges::any_of(m_Marks, [&](const Rect& mark) { return mark.Overlaps(near); }) ||
           std::ranges::any_of(m_Bubbles, [&](const Rect& bubble) { return bubble.Overlaps(face); });
}

bool DrawnGrounds::Tangled(Vec2 feet) const {
    const Rect body{feet.x - 0.3f, feet.y, 0.6f, 1.3f};
    return InWall(feet) || std::ranges::any_of(m_Pictures, [&](const DrawnPicture& picture) {
               return feet.y > picture.sortedAt && picture.bounds.Overlaps(body) && picture.bounds.Contains(feet);
           });
}

bool DrawnGrounds::InWall(Vec2 feet) const {
    const Rect body{feet.x - 0.3f, feet.y, 0.6f, 1.3f};
    return std::ranges::any_of(m_Pictures, [&](const DrawnPicture& picture) {
        if (feet.y > picture.sortedAt || !picture.bounds.Overlaps(body)) return false;
        // The footprint of the building is the one about the point that the picture is sorted at.
        const Vec2 sortedAt{picture.bounds.center().x, picture.sortedAt};
        return std::ranges::any_of(m_Footprints, [&](const Footprint& footprint) {
            if (!footprint.bounds.Contains(sortedAt)) return false;
            const std::optional<float> front = FrontAt(footprint.outline, feet.x);
            return front && feet.y > *front;
        });
    });
}

DrawnGrounds DrawnGrounds::WallsNear(Rect region) const {
    // As `InWall` looks: the pictures over the body, and the footprints about where they are sorted.
    const Rect bodies{region.x - 0.3f, region.y, region.width + 0.6f, region.height + 1.3f};
    DrawnGrounds near{Part{}};
    for (const DrawnPicture& picture : m_Pictures)
        if (picture.bounds.Overlaps(bodies)) near.m_Pictures.push_back(picture);
    for (const Footprint& footprint : m_Footprints)
        if (std::ranges::any_of(near.m_Pictures, [&](const DrawnPicture& picture) {
                return footprint.bounds.Contains({picture.bounds.center().x, picture.sortedAt});
            }))
            near.m_Footprints.push_back(footprint);
    return near;
}

bool DrawnGrounds::OutOfSight(Vec2 feet) const {
    return std::ranges::any_of(m_Pictures, [&](const DrawnPicture& picture) {
        const Rect& drawn = picture.bounds;
        return picture.building && feet.y > picture.sortedAt && drawn.Contains(feet) &&
               PictureMasks::S()
                   .Of(picture.look)
                   .OpaqueAt({(feet.x - drawn.x) / drawn.width, (feet.y - drawn.y) / drawn.height});
    });
}

Vec2 SpotNear(Vec2 point, float radius, const CharacterView* who, float comesIn) {
    constexpr int kByChance = 4;
    return FindSpot(point, radius, who, kByChance, false, comesIn);
}

Vec2 SpotAside(Vec2 feet, const CharacterView* who) {
    return FindSpot(feet, kAroundWayPoint, who, 0, true, 0);
}

std::optional<Vec2> SpotAcrossAWalkersWay(Vec2 feet, Vec2 walker, Vec2 heading, const CharacterView* who,
                                          const std::vector<Ref<CharacterView>>& everyone, const DrawnGrounds& grounds,
                                          const std::function<float(Vec2)>& clearFor, Vec2 stepped) {
    WalkMap* map = WalkMap::Current();
    if (!map) return std::nullopt;
    // Across the way, a face and a hair from it, on the side where it stands first, and a little farther if that is
    // taken; then as far on along the way, or back, where another's way crosses this one. With the walker's face on
    // this one's, the farthest lies within `kOutOfTheWay`.
    constexpr float kClear = 0.8f, kFarther = 0.25f;
    const Vec2 along = heading.Normalized(), across{along.y, -along.x};
    const float aside = Dot(feet - walker, across);
    const float side = aside < 0 ? -1.f : 1.f;
    std::optional<Crowd> crowd; // Only once a spot is open.
    std::optional<Vec2> best;
    float longest = clearFor(feet);
    // After a step, only on, within about 80 degrees of it: not back the way it came, nor across, as each step may be
    // drawn a little aside of where it goes.
    constexpr float kOnward = 0.2f;
    const Vec2 came = stepped.Normalized();
    for (const float on : {0.f, kClear, -kClear})
        for (const float toward : {side, -side})
            for (const float clear : {kClear, kClear + kFarther}) {
                const Vec2 spot = feet + across * (toward * clear - aside) + along * on;
                if (came != Vec2{} && Dot((spot - feet).Normalized(), came) < kOnward) continue;
                const float clearThere = clearFor(spot);
                if (clearThere <= longest || !IsOpen(map->graph(), feet, spot) ||
                    (who && StepsIntoAWallOrUnderARoof(*who, spot, grounds)) ||
                    (crowd ? *crowd : crowd.emplace(who, everyone, grounds)).RoomAt(spot) < 1)
                    continue;
                if (clearThere == std::numeric_limits<float>::infinity()) return spot;
                best = spot, longest = clearThere;
            }
    return best;
}

bool StandsClear(Vec2 feet, const CharacterView* who) {
    return Crowd(who, DrawnGrounds()).RoomAt(feet) >= 1;
}

bool InTheWayOfThoseWalkingBy(Vec2 feet, const CharacterView* who, float comesIn) {
    // No face farther than a face's height and width from `feet` reaches its own. The grounds as drawn do not bear on
    // it, and drawing them would cost more than the rest, as a stroller asks it often as it comes to its spot.
    const float reach = FaceAt({}).width + FaceAt({}).height;
    return InAWalkersWay(PassingBy(who, Scene::FindComponents<CharacterView>(), feet, reach, comesIn), feet);
}

std::optional<Vec2> SpotToStopAtInstead(Vec2 spot, const CharacterView* who, float comesIn) {
    if (!InTheWayOfThoseWalkingBy(spot, who, comesIn)) return std::nullopt;
    const Vec2 other = FindSpot(spot, kAroundWayPoint, who, 0, false, comesIn);
    if (!StandsClear(other, who) || InTheWayOfThoseWalkingBy(other, who, comesIn)) return std::nullopt;
    return other;
}

bool IsTaken(Vec2 point) {
    constexpr float kOnIt = 0.3f;
    return std::ranges::any_of(Scene::FindComponents<CharacterView>(), [&](const Ref<CharacterView>& view) {
        return Distance(view->StandingPoint(), point) < kOnIt;
    });
}

namespace {

/// How far from its wall a way bends round the end of a stair's rail as it comes off the steps or goes onto them. As
/// over the steps, it keeps to its right: one that turns right round the rail's end keeps near it, on its own side of
/// the steps' middle, and one that turns left keeps wide of it, farther than any that turn right. Widened alike, two
/// who come round it the opposite ways would bend on one line, and meet head on.
float RoundARailsEnd(Vec2 before, Vec2 bend, Vec2 after, float lane) {
    const bool turnsRight = Cross(bend - before, after - bend) < 0;
    return turnsRight ? lane / 2 : kWidestLane + lane / 2;
}

/// The shortest way from `from` to `to`, each bend kept up to `lane` from the wall it turns at; where it comes
/// `offAStair` at `from` or goes `ontoAStair` at `to`, the bend by those steps kept round its rail's end.
std::vector<Vec2> ShortestInLane(const WalkGraph& ground, Vec2 from, Vec2 to, float lane, bool offAStair = false,
                                 bool ontoAStair = false) {
    // As far from where a way goes onto the steps or off them as the ends of their rails stand.
    constexpr float kByTheSteps = 1.5f;
    std::vector<Vec2> way = ground.FindPath(from, to);
    // Each bend is moved from where the last one now stands, so that the way stays in the open.
    for (size_t i = 0; i + 1 < way.size(); ++i) {
        const Vec2 before = i == 0 ? from : way[i - 1], bend = way[i], after = way[i + 1];
        const bool byTheSteps = (offAStair && i == 0 && Distance(bend, from) < kByTheSteps) ||
                                (ontoAStair && i + 2 == way.size() && Distance(bend, to) < kByTheSteps);
        way[i] = Widen(ground, before, bend, after, byTheSteps ? RoundARailsEnd(before, bend, after, lane) : lane);
    }
    return way;
}

/// Where a way that climbs or comes down a stair's steps goes onto them and off them.
struct OverAStair {
    Vec2 on, off;
    float along; ///< How far along the way it goes onto them, to take the stairs of one way in turn.
    bool climbs;
};

/// Where a way through `points` that climbs or comes down the steps of `stair`, from one end to the other, goes onto
/// them and off them, kept to the right of their middle, so that two who meet there walk apart, where the rails and
/// the ground by its ends leave no room to step round each other. The farther its `lane`, the nearer the wall. None
/// where the way does not go over the steps, or climbs from within a unit of their foot, or ends within a unit of the
/// end it comes off at, where it walks straight on; one that sets off within a unit of their head goes onto them where
/// it sets off.
std::optional<OverAStair> KeptRight(const WalkGraph& ground, const WalkStair& stair, const std::vector<Vec2>& points,
                                    float lane) {
    constexpr float kEach = 0.1f;
    const Affine& toWorld = stair.node().localToWorld();
    const Vec2 foot = toWorld.Point(stair.foot), head = toWorld.Point(stair.head);
    const float length = Distance(foot, head);
    const Vec2 up = (head - foot) / length;
    // The first and the last of the way's points on the steps, by how far along the stair each is.
    std::optional<float> first, last;
    float walked = 0, firstWalked = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float leg = Distance(points[i], points[i + 1]);
        for (float t = 0; t < leg; t += kEach) {
            const Vec2 at = Lerp(points[i], points[i + 1], t / leg);
            if (stair.DistanceTo(at) > 0) continue;
            if (!first) first = Dot(at - foot, up), firstWalked = walked + t;
            last = Dot(at - foot, up);
        }
        walked += leg;
    }
    constexpr float kEnd = 0.2f;
    if (!first || std::abs(*first - *last) < length - 2 * kEnd) return std::nullopt;
    const bool climbs = *first < *last;
    const Vec2 onEnd = climbs ? foot : head, offEnd = climbs ? head : foot, heading = climbs ? up : -up;
    const Vec2 right{heading.y, -heading.x};
    constexpr float kNear = 1;
    const bool setsOffByIt = Distance(onEnd, points.front()) < kNear;
    if ((climbs && setsOffByIt) || Distance(points.back(), offEnd) < kNear) return std::nullopt;
    // Across its steps, between its walls.
    float room = 0;
    const Vec2 middle = (foot + head) / 2;
    while (room < stair.width / 2 && ground.IsWalkable(middle + right * (room + kEach / 5))) room += kEach / 5;
    // Of the right half, the outer half, and as near its wall as the lane keeps.
    constexpr float kNearest = 0.5f, kFarthest = 0.95f;
    const float aside = room * (kNearest + (kFarthest - kNearest) * std::clamp(lane, 0.f, kWidestLane) / kWidestLane);
    const Vec2 on = onEnd + right * aside, off = offEnd + right * aside;
    // One that sets off by the head makes for its lane at the foot straight from where it is: down the middle of the
    // steps it would meet one coming up in its own lane, and between the rails neither would have room to step aside.
    if (setsOffByIt)
        return IsOpen(ground, points.front(), off) ? std::optional(OverAStair{points.front(), off, 0, climbs})
                                                   : std::nullopt;
    if (IsOpen(ground, on, off)) return OverAStair{on, off, firstWalked, climbs};
    return std::nullopt;
}

} // namespace

std::vector<Vec2> WayInLane(Vec2 from, Vec2 goal, float lane) {
    WalkMap* map = WalkMap::Current();
    if (!map) return {goal};
    const WalkGraph& ground = map->graph();
    std::vector<Vec2> points = ground.FindPath(from, goal);
    points.insert(points.begin(), from);
    std::vector<OverAStair> stairs;
    for (const Ref<WalkStair>& stair : map->stairs())
        if (const auto over = KeptRight(ground, *stair, points, lane)) stairs.push_back(*over);
    std::ranges::sort(stairs, {}, &OverAStair::along);
    std::vector<Vec2> way;
    Vec2 at = from;
    bool offAStair = false;
    for (const auto& [on, off, along, climbs] : stairs) {
        // Those who come onto the steps at their foot fall back into a file there, and keep their lanes' spread round
        // the rail's end: bunched nearer it, the ones behind would crawl.
        if (on != at)
            std::ranges::copy(ShortestInLane(ground, at, on, lane, offAStair, !climbs), std::back_inserter(way));
        way.push_back(off);
        at = off, offAStair = true;
    }
    std::ranges::copy(ShortestInLane(ground, at, goal, lane, offAStair), std::back_inserter(way));
    return way;
}

std::vector<Vec2> StepWay(Vec2 from, Vec2 goal) {
    WalkMap* map = WalkMap::Current();
    return map ? map->graph().FindPath(from, goal) : std::vector{goal};
}

} // namespace Moxhaven::Game
