#include "game/disciples/world/steering.h"

#include "engine/navigation/walk_map.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"
#include "game/disciples/world/out_of_sight.h"
#include "game/disciples/world/way_ahead.h"
#include "game/facilities/buildings/facility_view.h"

#include <array>
#include <optional>

namespace Moxhaven::Game {
namespace {

/// How much of `face` lies under `other`.
float Share(const Rect& face, const Rect& other) {
    const Rect both = face.Intersection(other);
    return both.IsEmpty() ? 0 : both.width * both.height / (face.width * face.height);
}

/// What it costs a walker that `share` of its face is on another's. A brush costs as much as it covers; past a brush
/// its face passes through the other's, which costs many times as much. Where two meet head on beside one who idles,
/// the one on that side has little room to step aside, and the other's side-step alone leaves their faces a third on
/// each other: the first steps a little toward the one idling, and brushes two faces rather than pass through one.
float OnAFace(float share) {
    constexpr float kBrush = 0.2f, kThrough = 8;
    return share + kThrough * std::max(0.f, share - kBrush);
}

/// The share of a walk straight from `from` to `to` along which the face is under `mark`.
float ShareUnder(Vec2 from, Vec2 to, const Rect& mark) {
    const Rect face = FaceAt(from);
    const Vec2 walk = to - from;
    float low = 0, high = 1;
    for (const auto& [faceLow, faceHigh, markLow, markHigh, along] :
         {std::array{face.x, face.max().x, mark.x, mark.max().x, walk.x},
          std::array{face.y, face.max().y, mark.y, mark.max().y, walk.y}}) {
        if (along == 0) {
            if (faceLow >= markHigh || faceHigh <= markLow) return 0;
            continue;
        }
        // Between these two points of the walk the face overlaps the mark along this axis.
        const float in = (markLow - faceHigh) / along, out = (markHigh - faceLow) / along;
        low = std::max(low, std::min(in, out)), high = std::min(high, std::max(in, out));
    }
    return std::max(0.f, high - low);
}

/// How far ahead a walker looks, and what it looks at each moment, those nearer in time counting more.
constexpr std::array kAhead{0.f, 0.2f, 0.4f, 0.6f};
constexpr float kLater = 0.8f;
/// Where a figure is drawn at each moment that a walker looks ahead to, on its way round its bends.
using Moments = std::array<Vec2, kAhead.size()>;

/// Where a figure drawn `aside` of its way will be drawn at each moment ahead, if it keeps to that side, or if it steps
/// on toward its aim at `pace`.
Moments DrawnAt(const CharacterView& view, Vec2 aside, float pace = 0) {
    Moments at;
    for (size_t moment = 0; moment < kAhead.size(); ++moment)
        at[moment] = view.WhereIn(kAhead[moment]) + Toward(aside, view.AsideAim(), pace * kAhead[moment]);
    return at;
}

/// A figure as drawn.
struct Passer {
    /// Sees where its figure is drawn now, and so where it will be drawn ahead.
    void SeeDrawn() {
        // Stepping on toward its aim, it is seen at half the pace of a side-step: it looks again as it goes, and may
        // stop short or turn back.
        constexpr float kStepsOn = 0.5f;
        const Vec2 aside = view->DrawnAside();
        feet = view->node().position().xy() + aside;
        ahead = DrawnAt(*view, aside);
        stepping = DrawnAt(*view, aside, kStepsOn * kAsidePace);
    }

    Vec2 feet, velocity;
    /// Where it is drawn at each moment ahead, round the bends of its way, as one who turns onto a stair comes at
    /// those on it only once it has turned.
    Moments ahead;
    /// Where it is drawn at each moment ahead as it steps on toward the side it aims at.
    Moments stepping;
    CharacterView* view = nullptr;
    bool idles = false; ///< It stands idle, and may step out of a walker's way.
};

/// Where a figure that walks is drawn moment by moment over the next few seconds, and the bounds within which stands
/// any face that it passes through.
struct DrawnWay {
    std::vector<Vec2> feet;
    Rect faces;
};

/// What walkers keep clear of, seen once a frame.
struct Surroundings {
    std::vector<Ref<FacilityView>> facilities = FacilitiesOnTheGrounds();
    std::vector<Passer> figures;
    DrawnGrounds grounds{facilities};
    /// Where each figure that walks is drawn over the next few seconds, once asked for in this frame.
    mutable std::vector<DrawnWay> ahead;

    /// Everyone on the scene, whom one who steps out of a walker's way keeps clear of: found once asked for in this
    /// frame, as nobody comes or goes while walkers are steered.
    const std::vector<Ref<CharacterView>>& Everyone() const {
        return everyone ? *everyone : everyone.emplace(Scene::FindComponents<CharacterView>());
    }
    mutable std::optional<std::vector<Ref<CharacterView>>> everyone;
};

/// Those that a walker may meet within the time it looks ahead, wherever it steps. Only in the `open`, off a stair and
/// away from its ends, does passing through the face of one who walks its way cost more than a brush: between the rails
/// there is no farther step to take, and it would only swing its aim from one side of its way to the other. One who
/// idles, or steps out of a walker's way, costs what it covers: the walker would step wide of it at once, and the other
/// would step out of where it is drawn, into its way, just as it comes back onto it.
struct Nearby {
    Nearby(const Moments& way, Vec2 velocity, const Surroundings& around, size_t self, bool open) : way(way) {
        const Vec2 feet = way.front();
        // Faces are apart, whatever the steps aside, when the feet are farther than this.
        const float clear = std::max(FaceAt({}).width, FaceAt({}).height) + 4 * kSteps * kStep;
        // At each moment, only the faces that the walker's face could reach by a side-step, and a hair more, matter.
        constexpr float kReach = kSteps * kStep + 0.01f;
        std::array<Rect, kAhead.size()> reaches;
        for (size_t moment = 0; moment < kAhead.size(); ++moment)
            reaches[moment] = FaceAt(way[moment]).Expanded(kReach);
        for (size_t i = 0; i < around.figures.size(); ++i) {
            const Passer& other = around.figures[i];
            if (i == self || Distance(other.feet, feet) >= clear + kAhead.back() * Distance(other.velocity, velocity))
                continue;
            const Moments& at = SeenStepping(other, velocity) ? other.stepping : other.ahead;
            const bool walks = open && other.velocity != Vec2{} && !other.view->Steps();
            for (size_t moment = 0; moment < kAhead.size(); ++moment) {
                const Rect face = FaceAt(at[moment]);
                if (face.Overlaps(reaches[moment])) (walks ? walking : faces)[moment].push_back(face);
            }
        }
        const float reach = clear + kAhead.back() * velocity.Length();
        for (const Rect& mark : around.grounds.marks())
            if (Distance(mark.center(), FaceAt(feet).center()) < reach + mark.width + mark.height)
                marks.push_back(mark);
    }

    /// Whether one walking at `velocity` sees `other` where its side-step takes it, and not where it is drawn. Seen
    /// only where it is drawn, one coming at it that steps aside would seem to stay on the side it steps from: each
    /// would step to the side the other steps to, and then both back, and their aims would swing across their ways.
    /// One that crosses its way is seen so only while it steps out: one that steps back onto its way steps aside
    /// again whenever it meets another, and seen coming back each time, the walker's aim would swing with its. One
    /// going the same way, which it comes up on only from behind, is seen where it is drawn.
    static bool SeenStepping(const Passer& other, Vec2 velocity) {
        constexpr float kSameWay = 0.7f;
        const float turned = Dot(other.velocity.Normalized(), velocity.Normalized());
        if (turned >= kSameWay) return false;
        return turned < 0 || other.view->AsideAim().Length() >= other.view->DrawnAside().Length();
    }

    /// What it costs that their faces and the marks cover the walker's face with it drawn `aside` of where it walks,
    /// no farther than a side-step.
    float Covered(Vec2 aside) const {
        float total = 0, weight = 1;
        for (size_t moment = 0; moment < kAhead.size(); ++moment) {
            const Rect face = FaceAt(way[moment] + aside);
            float covered = 0;
            for (const Rect& other : faces[moment]) covered += Share(face, other);
            for (const Rect& other : walking[moment]) covered += OnAFace(Share(face, other));
            for (const Rect& mark : marks) covered += UnderMark(moment, aside, mark) + Share(face, mark);
            total += weight * covered;
            weight *= kLater;
        }
        return total;
    }

    /// What it costs that `mark` is on the walker's face about a moment ahead, drawn `aside`. A mark is drawn over
    /// everyone: a face a hair under it costs as much as one well under it. It costs for as much of the time about
    /// that moment, from halfway from the one before to halfway to the one after, as the face is under the mark, not
    /// for all of it or none as the face is at the moment itself: where every side-step comes under the mark, each a
    /// little before the next, as behind a building that bears one, each in turn would seem clearer by a whole mark,
    /// and the walker's aim would swing across its way and back.
    float UnderMark(size_t moment, Vec2 aside, const Rect& mark) const {
        constexpr float kUnderMark = 2;
        const Vec2 at = way[moment] + aside;
        float under = 0, halves = 0;
        if (moment > 0) under += ShareUnder((way[moment - 1] + aside + at) / 2, at, mark), ++halves;
        if (moment + 1 < way.size()) under += ShareUnder(at, (at + way[moment + 1] + aside) / 2, mark), ++halves;
        return kUnderMark * under / halves;
    }

    /// Where the walker walks at each moment ahead.
    Moments way;
    /// The faces of the others near, at each moment ahead: of those who walk their ways in the open, and of the rest.
    std::array<std::vector<Rect>, kAhead.size()> walking, faces;
    std::vector<Rect> marks;
};

/// How far a side-step `aside` goes onto the other side of a walker's way from the side it aims at. Reckoned only from
/// where it is drawn, a change would cost nothing more for turning its aim across its way while it is still drawn near
/// it; where either side is about as clear as the other, as when it meets two who come side by side, it would aim to
/// one side at one look and to the other at the next, and its walk would bend one way and then the other.
float OntoTheOtherSide(Vec2 aside, Vec2 aim, Vec2 right) {
    // Past a bend of its way, its aim lies aslant of the way it walks now, and tells neither side.
    constexpr float kAcrossItsWay = 0.97f;
    const float across = Dot(aim, right);
    return std::abs(across) >= kAcrossItsWay * aim.Length() && Dot(aside, right) * across < 0 ? aside.Length() : 0;
}

/// One that comes back into sight stays in sight for a fade, and then takes a fade and a look to go again: a step that
/// it comes back for keeps its feet out from under a picture that long, or it would be seen to flicker.
constexpr float kBackForAFade = kFadeTime + kFadeAndALook;

/// The offset across its way at which a walker is drawn clearest: no farther than it must, with less change than
/// would do as well, and to its right where both sides serve, so that two who meet pass on either hand.
Vec2 ClearestAside(const CharacterView& view, const Surroundings& around, size_t self, const WalkGraph* ground) {
    // Faded for a graze of a roof, it would be seen faint in the open for a fade out and back: as bad as a face on its
    // own for a moment.
    constexpr float kAsideCost = 0.1f, kChangeCost = 0.2f, kAcrossCost = 0.1f, kLeftCost = 0.01f, kGrazeCost = 1;
    const Vec2 feet = view.node().position().xy(), velocity = view.Velocity();
    const Vec2 right = Vec2{velocity.y, -velocity.x}.Normalized();
    if (right == Vec2{}) return {};
    const Vec2 from = view.DrawnAside();
    std::optional<WayAhead> ahead; // Only for a side-step that would serve.
    const auto wayAhead = [&]() -> const WayAhead& { return ahead ? *ahead : ahead.emplace(view, around.grounds); };
    // With nobody near it goes back onto its way, unless a wall lies between, or a tip of a roof that it might not
    // fade under in time: then it keeps as near as it can.
    // The others it sees round their bends. Itself it sees so within a unit of a stair's steps, where it turns onto
    // them or off them as those it meets do; elsewhere straight along its heading, so that its side-step stays across
    // the way it walks now.
    constexpr float kNearAStair = 1;
    const WalkMap* map = WalkMap::Current();
    Moments way = DrawnAt(view, {});
    if (!map || map->FromStairs(feet) >= kNearAStair)
        for (size_t moment = 0; moment < kAhead.size(); ++moment) way[moment] = feet + velocity * kAhead[moment];
    // It is in the open two units or more from a stair, clear of where those who come onto it close up into a file.
    constexpr float kOffAStair = 2;
    const Nearby nearby(way, velocity, around, self, !map || map->FromStairs(feet) >= kOffAStair);
    // In sight where its way only grazes a roof, as across the tip of one, it keeps its feet out from under it, and
    // stays in sight; one that has begun to fade goes on as it would.
    const bool grazes = GrazesARoof(view, around.grounds, wayAhead);
    const auto underARoof = [&](Vec2 aside) { return grazes && wayAhead().FeetUnderARoof(aside) ? kGrazeCost : 0; };
    if (nearby.Covered({}) + underARoof({}) == 0 &&
        (from == Vec2{} || (!wayAhead().IntoWall({}) && !wayAhead().UnderRoof({}))))
        return {};
    const bool wayInWall = around.grounds.InWall(feet);
    // Whether a step toward `aim` would make it fade before it looks again where, held where it is drawn, stepping
    // back onto its way or stepping on toward its aim, its feet stay in sight for a fade: it gives up no step that
    // keeps it in sight for one that fades, as setting off along the back of the notice board, where it steps out
    // from under the board's mark, a step on into the band of the board's wall clears its face too. Its fade looks a
    // fade along its step at each frame until its next look, once it has walked on, and as if it stood that frame, its
    // step gone on. From the open past the notice board's east end, held where it is drawn it may come to the band of
    // the board's wall, where it would be drawn on its way behind the board, while stepping back it passes above the
    // band. Nor does one not wholly in sight aim at a step that it would come back into sight for, clear for a fade and
    // a look, only to fade again before it had stayed a fade: past the board's west end, the ground where its feet show
    // between the board's foot and its picture is a wedge no wider than a side-step, which slants away from its way,
    // and a step into it stays clear only a little longer than that. It would come back halfway and go again; it stays
    // out until a step is clear so long.
    std::optional<bool> staysInSight; // Only for a step that would serve.
    const auto fadesOnAStepTo = [&](Vec2 aim) {
        if (around.grounds.NoPictures()) return false;
        const DrawnGrounds& walls = wayAhead().walls;
        const auto fadesFrom = [&](Vec2 drawn, Vec2 toward, float within) {
            return UnderARoofIn(view, walls, drawn, toward, 0, within).has_value();
        };
        if (view.Shown() < 1 && !fadesFrom(from, aim, kFadeAndALook) && fadesFrom(from, aim, kBackForAFade))
            return true;
        if (!staysInSight)
            staysInSight = !fadesFrom(from, from, kFadeTime) || !fadesFrom(from, {}, kFadeTime) ||
                           !fadesFrom(from, view.AsideAim(), kFadeTime);
        const Vec2 aFrameOn = Toward(from, aim, kAsidePace * WayAhead::kEach);
        return *staysInSight && (fadesFrom(from, aim, kFadeAndALook) || fadesFrom(aFrameOn, aim, kFadeAndALook));
    };
    Vec2 best;
    float least = std::numeric_limits<float>::max();
    for (int k = -kSteps; k <= kSteps; ++k) {
        const Vec2 aside = right * (static_cast<float>(k) * kStep);
        const float away = kAsideCost * aside.Length(),
                    change = kChangeCost * Distance(aside, from) +
                             kAcrossCost * OntoTheOtherSide(aside, view.AsideAim(), right),
                    left = k < 0 ? kLeftCost : 0;
        // What a face covers is never below 0: a step that would cost no less without it is not looked at.
        if (away + change + left >= least) continue;
        const float cost = nearby.Covered(aside) + underARoof(aside) + away + change + left;
        if (cost >= least) continue;
        // Off the open ground it would be drawn in a wall or in the water; in front of a building that its way is
        // behind, in the building's wall, now or as it walks on. Behind one, it goes out of sight where the picture
        // would hide its feet: it does not step under a roof that its way passes by, now or as it walks on.
        if (k != 0 &&
            ((ground && !ground->IsWalkable(feet + aside)) || (!wayInWall && around.grounds.InWall(feet + aside))))
            continue;
        // Nor does it step back toward its way under such a roof, where it can keep clear of it: it might not fade in
        // time, as held where it is drawn it may be about to come to a wall. Nor does it aim where it would fade while
        // held where it is drawn its feet stay in sight: behind the notice board, a step that clears its face of the
        // mark may cross the band of the board's wall at one look and not the next, and it would fade out and back.
        if ((k != 0 || from != Vec2{}) &&
            (wayAhead().UnderRoof(aside) || wayAhead().IntoWall(aside) || fadesOnAStepTo(aside)))
            continue;
        least = cost, best = aside;
    }
    return best;
}

/// Moments a tenth of a second apart.
constexpr float kMoment = 0.1f;

/// Where a walker is drawn moment by moment over the next `seconds`, on its way and as far toward its side-step as it
/// comes by each moment.
std::vector<Vec2> DrawnAhead(const CharacterView& walker, float seconds) {
    std::vector<Vec2> feet;
    feet.reserve(static_cast<size_t>(seconds / kMoment) + 2);
    for (float t = 0; t < seconds + kMoment / 2; t += kMoment)
        feet.push_back(walker.WhereIn(t) + Toward(walker.DrawnAside(), walker.AsideAim(), kAsidePace * t));
    return feet;
}

/// The first moment of a way drawn ahead, among the first `moments`, that its face passes through the face of one with
/// its feet at `other`, by more than a brush of the faces.
std::optional<size_t> Through(const std::vector<Vec2>& ahead, Vec2 other,
                              size_t moments = std::numeric_limits<size_t>::max()) {
    constexpr float kBrush = 0.2f;
    const Rect face = FaceAt(other);
    for (size_t i = 0; i < std::min(moments, ahead.size()); ++i)
        // Faces about feet farther apart than a face do not meet.
        if (std::abs(ahead[i].x - other.x) < face.width && std::abs(ahead[i].y - other.y) < face.height &&
            Share(FaceAt(ahead[i]), face) > kBrush)
            return i;
    return std::nullopt;
}

/// One who idles where a walker would pass through its face, however the walker steps aside, steps out of its way:
/// across it, as the walker comes up, drawing nothing from the game's chance. It stands idle there as before. It steps
/// where this walker and others pass through its face latest, or never within a few seconds, so that it does not step
/// back again at once or into another's face; where that is no later than where it stands, it stays. One that has
/// just stepped steps only on, not back the way it came, which would read as a twitch.
void MakeWay(size_t self, const Surroundings& around) {
    // As far ahead as the walker comes while the other takes its step. Nearer than half that, a step would come too
    // late, and the other stays where it is. Where it steps to, it stands for longer than the step takes, and the ways
    // of those who pass are looked at for some seconds ahead.
    constexpr float kWarning = 1, kLate = 0.5f, kStands = 3;
    constexpr auto kWarned = static_cast<size_t>(kWarning / kMoment) + 1;
    const CharacterView& walker = *around.figures[self].view;
    const Vec2 velocity = walker.Velocity(), from = walker.node().position().xy();
    const float face = std::max(FaceAt({}).width, FaceAt({}).height);
    around.ahead.resize(around.figures.size());
    const auto aheadOf = [&](size_t i) -> const DrawnWay& {
        DrawnWay& way = around.ahead[i];
        if (way.feet.empty()) {
            way.feet = DrawnAhead(*around.figures[i].view, kStands);
            // A face farther from each point than a face's size is not passed through.
            way.faces = Bounds(way.feet).Expanded(face);
        }
        return way;
    };
    // How far from where it is drawn a walker could come through a face: no farther than its walk over the time looked
    // at, and from one side-step to the other.
    const auto reach = [&](const Passer& other) {
        return face + kStands * other.velocity.Length() + 2 * kSteps * kStep;
    };
    // Those who walk near enough to come through a face at `feet`, or at any spot out of the way from there: found
    // once for all the spots looked at.
    const auto passersBy = [&](Vec2 feet) {
        std::vector<size_t> near;
        for (size_t i = 0; i < around.figures.size(); ++i)
            if (const Passer& other = around.figures[i]; other.velocity != Vec2{} &&
                                                         Distance(other.feet, feet) <= reach(other) + kOutOfTheWay &&
                                                         aheadOf(i).faces.Expanded(kOutOfTheWay).Contains(feet))
                near.push_back(i);
        return near;
    };
    // How long one standing there would stand clear of those who pass by, as far as they are looked at.
    const auto clearFor = [&](const std::vector<size_t>& passers, Vec2 spot) {
        std::optional<size_t> soonest;
        for (const size_t i : passers) {
            if (Distance(around.figures[i].feet, spot) > reach(around.figures[i]) || !aheadOf(i).faces.Contains(spot))
                continue;
            // Only a sooner one counts.
            if (const auto through =
                    Through(aheadOf(i).feet, spot, soonest.value_or(std::numeric_limits<size_t>::max())))
                soonest = through;
        }
        return soonest ? static_cast<float>(*soonest) * kMoment : std::numeric_limits<float>::infinity();
    };
    // Its own is drawn again, as it has just aimed its side-step.
    around.ahead[self] = {};
    for (const Passer& other : around.figures) {
        // One that another walker has set stepping in this frame goes its way.
        if (!other.idles || other.view->IsMoving() || Distance(other.feet, from) > face + kWarning * velocity.Length())
            continue;
        const std::optional<size_t> through = Through(aheadOf(self).feet, other.feet, kWarned);
        if (!through || static_cast<float>(*through) * kMoment < kLate) continue;
        const Vec2 drawn = aheadOf(self).feet[*through];
        const std::vector<size_t> passers = passersBy(other.feet);
        const auto clearThere = [&](Vec2 spot) { return clearFor(passers, spot); };
        if (const auto spot = SpotAcrossAWalkersWay(other.feet, drawn, velocity, other.view, around.Everyone(),
                                                    around.grounds, clearThere, other.view->JustStepped()))
            other.view->StepTo(*spot, {});
    }
}

/// Where along this frame's walk, drawn from `was` aside to `aside`, its feet were last hidden under a building's
/// picture, and how long before the walk's end, if they were: looked for at each look's moment back from its end, as
/// a long frame may take them out from under a roof well before it ends.
std::optional<std::pair<Vec2, float>> LastHiddenIn(const CharacterView& view, const DrawnGrounds& grounds, Vec2 was,
                                                   Vec2 aside, float elapsed) {
    const int moments = std::max(1, static_cast<int>(std::ceil(elapsed / WayAhead::kEach - 1e-3f)));
    for (int i = 0; i < moments; ++i) {
        const float back = static_cast<float>(i) / static_cast<float>(moments), ago = elapsed * back;
        const Vec2 drawn = view.WhereIn(elapsed - ago) + Toward(aside, was, Distance(aside, was) * back);
        if (grounds.OutOfSight(drawn)) return std::pair{drawn, ago};
    }
    return std::nullopt;
}

/// A tip mark that would cover the face of anyone seen goes faint, before a walker's face comes under it.
void FadeMarks(const std::vector<Ref<CharacterView>>& views, const std::vector<Ref<FacilityView>>& facilities,
               float elapsed) {
    for (const Ref<FacilityView>& facility : facilities) {
        const std::optional<Rect> mark = facility->ShownTipBounds();
        // One that is not shown comes up faint, so that one that appears over a face is never drawn on it.
        if (!mark) {
            facility->FadeTip(true, 1);
            continue;
        }
        const Rect near = mark->Expanded(kNearAMark);
        // A face all but faded out behind a building is not covered, and the mark would be seen faint over nothing, as
        // where one flickers in and out behind the notice board. One that fades back in is counted from halfway, so
        // that the mark is more than half faded by the time the face is wholly in sight.
        constexpr float kSeen = 0.5f;
        const auto under = [&](const Ref<CharacterView>& view) {
            return view->Shown() >= kSeen &&
                   FaceAt(view->Body()->position().xy()).Overlaps(view->IsMoving() ? near : *mark);
        };
        facility->FadeTip(std::ranges::any_of(views, under), elapsed);
    }
}

} // namespace

void SteerWalkers(const std::vector<Ref<CharacterController>>& figures, float elapsed) {
    std::vector<Ref<CharacterView>> views;
    Surroundings around;
    for (const Ref<CharacterController>& each : figures) {
        const Ref<CharacterView>& view = each->characterView();
        if (each->CurState() == CharacterStateID::Battle || !view->Body()->activeInHierarchy()) continue;
        views.push_back(view);
        // One on patrol strolls as a wanderer does, and idles at the same way points.
        const bool idles = view->Strolls() && !view->IsMoving();
        around.figures.push_back({.velocity = view->Velocity(), .view = view.get(), .idles = idles});
        around.figures.back().SeeDrawn();
    }
    if (views.empty()) return;
    WalkMap* map = WalkMap::Current();
    const WalkGraph* ground = map ? &map->graph() : nullptr;

    // Each walker looks for its side every few frames, in turn, which is soon enough at the pace it steps aside.
    constexpr auto kEvery = static_cast<int64_t>(WayAhead::kLooksEvery);
    for (size_t i = 0; i < views.size(); ++i) {
        CharacterView& view = *views[i];
        if (!view.IsMoving() && view.DrawnAside() == Vec2{} && view.Shown() == 1) continue;
        const bool looks = view.IsMoving() && (Time::frameCount() + static_cast<int64_t>(i)) % kEvery == 0;
        if (!view.IsMoving()) {
            view.AimAside({});
        } else if (looks) {
            view.AimAside(ClearestAside(view, around, i, ground));
            MakeWay(i, around);
        }
        // On its way to the side, or where its way bends, it may pass where it would be drawn in a building's wall: it
        // holds short of it then. That is judged where it is drawn, once it has walked on this frame, round a bend and
        // no farther than its way's end: where it stops a step short of a wall, it is not in it.
        const Vec2 drawnOnTheWay = view.WhereIn(elapsed);
        const Vec2 was = view.DrawnAside();
        const auto drawnThisFrame = [&] {
            const DrawnGrounds about = AboutAWalker(view, around.grounds, elapsed);
            const Vec2 aside =
                ClearOfWalls(view, around.grounds, StepTowardAside(view, about, elapsed), drawnOnTheWay, elapsed);
            return std::pair{aside, Fading(view, about, aside, elapsed)};
        };
        auto [aside, fading] = drawnThisFrame();
        // Wholly in sight, it would begin to fade between its looks, or before it first looks along a new way: it looks
        // at once, as a step may keep its feet clear of the roof, as of one its way only grazes, or of the bulletin
        // board's as it sets off along the back of the board a little short of the picture with the mark on its face.
        if (!looks && fading < 0 && view.IsMoving() && view.Shown() == 1) {
            view.AimAside(ClearestAside(view, around, i, ground));
            std::tie(aside, fading) = drawnThisFrame();
        }
        view.DrawAside(aside);
        // Come out from under a roof, it knows where it was hidden, whichever way its way turns or however it slows.
        if (const auto hidden = LastHiddenIn(view, around.grounds, was, aside, elapsed))
            view.HideFeet(hidden->first, hidden->second);
        // Put back on its way out of sight, farther than any step round a wall goes, it comes back into sight from the
        // next frame on, so that it is seen only where it is put.
        constexpr float kFartherThanAStep = 2;
        if (view.Shown() > 0 || Distance(aside, was) <= kFartherThanAStep * kAsidePace * elapsed)
            view.SetShown(Faded(view.Shown() + fading * elapsed / kFadeTime));
        // Those who come after see where this one is now drawn, and where its step takes it.
        around.figures[i].SeeDrawn();
    }
    FadeMarks(views, around.facilities, elapsed);
}

} // namespace Moxhaven::Game
