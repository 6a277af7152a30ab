// Where on the grounds a disciple stands and walks, so that a crowd spreads out as people do: none stops on the very
// spot of another or on a stair, and each keeps its own distance from the walls, which spreads a stair into lanes.
#pragma once

#include "base/geometry.h"
#include "base/polygon.h"
#include "base/ref.h"
#include "game/model/game_namespace.h"

#include <functional>
#include <optional>
#include <vector>

namespace Moxhaven::Game {

class CharacterView;
class FacilityView;
struct DrawnPicture;

/// The head of a figure as drawn, its skull and hair, about its feet: as most heads are drawn, standing; buns and
/// ribbons reach a little farther.
inline Rect FaceAt(Vec2 feet) {
    return {feet.x - 0.35f, feet.y + 0.52f, 0.7f, 0.75f};
}

/// As far as a walker comes in the time that a tip mark takes to fade, whichever way it turns or steps aside.
constexpr float kNearAMark = 0.3f;

/// The buildings' pictures and footprints, the tip marks and the bubbles over the grounds, as drawn at one moment.
class DrawnGrounds {
public:
    DrawnGrounds();
    /// Those of `facilities`, which are those that `FacilitiesOnTheGrounds` answers.
    explicit DrawnGrounds(const std::vector<Ref<FacilityView>>& facilities);
    ~DrawnGrounds();

    /// Whether a tip mark, which is drawn over everyone, covers some of the face of a figure with its feet there, or
    /// stands so near it that the face would come under the mark as the figure sets off, before the mark has faded;
    /// or a bubble to tap over the grounds (a raw material's, a building's work, a find), drawn over everyone too,
    /// covers some of it.
    bool NearMark(Vec2 feet) const;
    /// Whether a figure with its feet there, drawn behind a picture, seems to stand on its roof, or drawn in front of
    /// it while behind its footprint, seems to stand in its wall.
    bool Tangled(Vec2 feet) const;
    /// Whether a figure with its feet there is drawn in front of a building while behind its footprint.
    bool InWall(Vec2 feet) const;
    /// Whether feet there are behind a building, and drawn under its walls or roof, where the figure would seem to
    /// stand on it.
    bool OutOfSight(Vec2 feet) const;

    const std::vector<Rect>& marks() const { return m_Marks; }
    /// Whether it holds no building's picture, so that feet are neither out of sight nor in a wall anywhere on it.
    bool NoPictures() const { return m_Pictures.empty(); }
    /// The pictures and footprints that bear on whether feet within `region` are in a wall, to ask many times there.
    DrawnGrounds WallsNear(Rect region) const;

private:
    struct Part {};
    explicit DrawnGrounds(Part);

    struct Footprint {
        Polygon outline;
        Rect bounds;
    };

    std::vector<Rect> m_Marks;
    /// Which never fade, and which those who stop keep clear of; a walker passes under them as under a roof's eaves.
    std::vector<Rect> m_Bubbles;
    std::vector<DrawnPicture> m_Pictures;
    std::vector<Footprint> m_Footprints;
};

/// The facilities shown on the grounds of the walk map: those beside it in the scene, or all of them without one.
std::vector<Ref<FacilityView>> FacilitiesOnTheGrounds();

/// How far from a way point of the grounds those who stop there spread.
constexpr float kAroundWayPoint = 0.7f;

/// A spot on open ground in plain view of `point`, where `who` stands clear of the others, of the tip marks, of the
/// buildings' pictures and of the stairs: within `radius` unless that is crowded, and then up to six times as far; the
/// roomiest found when none is clear, and `point` itself when the ground has none. Where there is room, out of the way
/// of those walking by from now until three seconds after `who` `comesIn` there, in seconds.
Vec2 SpotNear(Vec2 point, float radius, const CharacterView* who = nullptr, float comesIn = 0);

/// A spot as `SpotNear` finds about `feet`, where `who` can step aside to without being drawn in a building's wall, or
/// with its feet under a roof, as it comes back onto its feet, that draws nothing from the game's chance.
Vec2 SpotAside(Vec2 feet, const CharacterView* who);

/// As far from the feet as `SpotAcrossAWalkersWay` looks, for a walker whose face passes through theirs.
constexpr float kOutOfTheWay = 2.5f;

/// A spot a step across a walker's way from `feet`, or across and along it, where `who` stands clear of `everyone` on
/// the scene and out of the way of a walker drawn at `walker` heading along `heading`, with the grounds drawn as
/// `grounds`, and to which it steps from where it stands without being drawn in a building's wall, or with its feet
/// under a roof, as it comes back onto its feet: the first that is `clearFor` ever, in seconds, of those who pass, or
/// else the one clear for longest; none when the ground has no such spot near that is clear for longer than `feet`.
/// After `stepped`, a step just taken to `feet`, it looks only on from there: stepping back, or across, at once would
/// read as a twitch.
std::optional<Vec2> SpotAcrossAWalkersWay(Vec2 feet, Vec2 walker, Vec2 heading, const CharacterView* who,
                                          const std::vector<Ref<CharacterView>>& everyone, const DrawnGrounds& grounds,
                                          const std::function<float(Vec2)>& clearFor, Vec2 stepped);

/// Whether `who` stands there clear of the others, of the tip marks, of the buildings' pictures and of the stairs.
bool StandsClear(Vec2 feet, const CharacterView* who);

/// Whether the face of one walking by would pass more than a brush through that of `who` standing at `feet`, from now
/// until three seconds after it `comesIn` there, in seconds.
bool InTheWayOfThoseWalkingBy(Vec2 feet, const CharacterView* who, float comesIn);

/// Where `who`, coming to stop at `spot` in `comesIn` seconds, stands clear instead, about it and out of the way of
/// those walking by, who may have set off since it chose the spot, drawing nothing from the game's chance; none where
/// the spot is out of their way, or no spot about it is.
std::optional<Vec2> SpotToStopAtInstead(Vec2 spot, const CharacterView* who, float comesIn);

/// Whether someone stands at `point`, or is walking there.
bool IsTaken(Vec2 point);

/// The farthest from the walls that a walk keeps its lane.
constexpr float kWidestLane = 0.45f;

/// The shortest way from `from` to `goal`, with each bend kept up to `lane` farther from the wall that it turns at, as
/// far as the ground allows, and over a stair to the right of its middle; set off by a stair's head, straight from
/// there to its lane at the foot. Round the end of a rail as it comes off the steps, or goes down onto them, it keeps
/// to its right too: within half `lane` of the rail's end where it turns right round it, and beyond the widest lane
/// where it turns left. The last point is the goal as the map reaches it.
std::vector<Vec2> WayInLane(Vec2 from, Vec2 goal, float lane);

/// The way of a step from `from` to `goal`, which it sees: straight on, over a stair too, to the goal as the map
/// reaches it.
std::vector<Vec2> StepWay(Vec2 from, Vec2 goal);

} // namespace Moxhaven::Game
