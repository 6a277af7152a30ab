#include "game/disciples/world/pacing.h"

#include "engine/navigation/walk_map.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"

#include <algorithm>
#include <optional>

namespace Moxhaven::Game {
namespace {

/// Within this of a stair's steps there is no room to step round the one ahead; within this of them one is on them.
constexpr float kNearAStair = 1, kOnTheSteps = 0.01f;

/// Where a stair's foot and head are on the grounds, and which way is up its steps.
struct StairLine {
    explicit StairLine(const WalkStair& stair) : stair(&stair) {
        const Affine& toWorld = stair.node().localToWorld();
        foot = toWorld.Point(stair.foot), head = toWorld.Point(stair.head), up = (head - foot).Normalized();
    }

    const WalkStair* stair;
    Vec2 foot, head, up;
};

/// Where a walker is by a stair that it is on or within a unit of, and which way its way takes it there.
struct ByTheStair {
    size_t stair; ///< Which of the map's stairs.
    Vec2 up;
    /// How far up it is: along the steps once on them, and short of them by as far as it is from them.
    float climbed;
    bool onTheSteps, wayUp, wayDown;
    /// Its way goes up and onto the steps within the next half second, and it is short of the head.
    bool goesUp;
    /// Its way goes down, it is not past the foot, and it is on the steps or will be a second from now at its pace.
    bool goesDown;
};

/// Where a walker walks, whatever the steering draws: it may part two across their way for a moment, and only falling
/// back parts them along it. `comesTo` is where its way takes it in the next half second, round any bend: one walking
/// along a stair's head may be about to turn down the steps.
struct Walker {
    /// Sees where it is by each stair that it is on or within a unit of. Whether it is on the steps a second from now
    /// is looked at last, as only one whose way goes down beside the steps, above the foot, needs it.
    void SeeStairs(const std::vector<StairLine>& lines) {
        // Across the stair's line: more than about 45 degrees from its way down.
        constexpr float kComingUp = 0.7f, kAlongIt = 0.7f, kOnto = 1;
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto& [stair, foot, head, up] = lines[i];
            const float from = stair->DistanceTo(feet);
            if (from >= kNearAStair) continue;
            const float way = Dot(comesTo - feet, up), upward = Dot(heading, up);
            const float along = Dot(feet - foot, up), pastTheHead = Dot(feet - head, up);
            const bool onTheSteps = from < kOnTheSteps;
            const bool wayUp = way > 0, wayDown = way < 0;
            // There is no room to step round the one ahead here, but coming up to a stair's foot from below, only
            // within 0.7 of its steps: farther out the ground beside the foot is open still, and those who come along
            // the foot from the side would come onto the steps before one that fell back there at the stair's pace,
            // which would then crawl behind each in turn. So too coming down onto a head from beside it, across the
            // stair's line: keeping to its right round the rail's end, it falls in behind those who come onto the head
            // from above, and, falling back from a unit out at the stair's pace behind each of them in turn, it would
            // crawl.
            const bool comesUp = along < 0 && upward > 0;
            const bool comesAcross = pastTheHead > 0 && upward < 0 && upward > -kAlongIt;
            noRoom = noRoom || from < kComingUp || !(comesUp || comesAcross);
            const bool goesUp = wayUp && pastTheHead < 0 && stair->DistanceTo(comesTo) < kOnTheSteps;
            const bool goesDown =
                wayDown && along > 0 && (onTheSteps || stair->DistanceTo(view->WhereAtItsPaceIn(kOnto)) < kOnTheSteps);
            stairs.push_back({i, up, along >= 0 ? along : -from, onTheSteps, wayUp, wayDown, goesUp, goesDown});
            goesDownAStair = goesDownAStair || goesDown;
        }
    }

    CharacterView* view;
    Vec2 feet, velocity, heading, comesTo;
    /// Each stair that it is on or within a unit of, in the map's order.
    std::vector<ByTheStair> stairs;
    /// It is on a stair or by its ends, where there is no room to step round the one ahead.
    bool noRoom = false;
    /// It goes down a stair's steps, or is about to.
    bool goesDownAStair = false;
};

/// Where `one` and `other` are by the first stair that both are by and of which `both` holds, if there is one.
template <typename Both>
std::optional<std::pair<ByTheStair, ByTheStair>> BothBy(const Walker& one, const Walker& other, Both both) {
    for (const ByTheStair& mine : one.stairs)
        for (const ByTheStair& theirs : other.stairs)
            if (mine.stair == theirs.stair && both(mine, theirs)) return std::pair{mine, theirs};
    return std::nullopt;
}

/// The way down the stair that `one` and `other` both go down, if they do, each on its steps or within a unit of its
/// head, and neither past its foot. Coming down onto a head they may be far apart in heading, one along the stair's
/// line and others cutting in along the head, and yet they walk down its steps in one file; were they not going the
/// same way, none would fall back as they came onto the head, and the one behind would then fall back at the stair's
/// pace from each in turn, which reads as a crawl. One that comes along the head, across the stair or even a little
/// uphill, goes down with them once its way turns down the steps within the next half second, as it would otherwise
/// walk onto the face of one coming down onto the head and turn down in front of it. But one whose way passes along the
/// head a little downhill and is not on the steps a second from now crosses the file's way and is not in it: taken for
/// one of the file, it would fall back at the stair's pace behind each who turned down in front of it in turn, and
/// crawl. Once past the foot they part, each its own way.
std::optional<Vec2> DownOneStair(const Walker& one, const Walker& other) {
    const auto down =
        BothBy(one, other, [](const auto& mine, const auto& theirs) { return mine.goesDown && theirs.goesDown; });
    return down ? std::optional(-down->first.up) : std::nullopt;
}

/// How far `other` is ahead of `one` up the stair that both are about to go up, if they are: each short of its head,
/// on its steps or within a unit of them, and its way going up and onto the steps within the next half second. They
/// go up in one file, whatever their headings: the one nearer the lowest step goes first, and the other falls back
/// behind it at the stair's pace. Those who come to the foot side by side, from below and along it from either side,
/// would otherwise each walk on, or fall back from one that came nearer it along its heading and then from the next,
/// and meet on the lowest steps.
std::optional<float> UpOneStair(const Walker& one, const Walker& other) {
    const auto up =
        BothBy(one, other, [](const auto& mine, const auto& theirs) { return mine.goesUp && theirs.goesUp; });
    return up ? std::optional(up->second.climbed - up->first.climbed) : std::nullopt;
}

/// Whether `one`, going down a stair's steps or at their very edge, meets `other` coming up that stair, on it or within
/// a unit of it. Their ways may cross aslant where the other comes onto the steps at the foot, but they meet there
/// rather than cross, and one that slowed on the steps to let the other by would only stay in its way.
bool MeetsOneComingUp(const Walker& one, const Walker& other) {
    return BothBy(one, other,
                  [](const auto& mine, const auto& theirs) { return mine.onTheSteps && mine.wayDown && theirs.wayUp; })
        .has_value();
}

/// How far `other` is ahead of `one` in the file they walk in, if they go the same way. Within about 45 degrees of
/// each other's heading, along the way halfway between their headings, so that of two a little apart in heading only
/// one is behind the other. Within 90 degrees down one stair, the other is ahead only if it is so along that way and
/// farther down the stair too: one that comes across the head from well beside the steps may have ahead along its own
/// heading those who come onto the head higher up, nearer the stair's line, and would fall back behind each of them in
/// turn, at the stair's pace, though none of them is ahead of it down the steps. Of two that are each ahead of the
/// other one of these ways, neither falls back. Coming up to a foot, those who come along it from the side walk on, as
/// the ground beside it is open, until both are about to go up the steps (UpOneStair).
std::optional<float> Ahead(const Walker& one, const Walker& other) {
    constexpr float kSameWay = 0.7f;
    const float turned = Dot(one.heading, other.heading);
    const float along = Dot(other.feet - one.feet, one.heading + other.heading);
    if (turned > kSameWay) return along;
    if (turned <= 0) return std::nullopt;
    const std::optional<Vec2> down = DownOneStair(one, other);
    if (!down) return std::nullopt;
    return std::min(along, Dot(other.feet - one.feet, *down));
}

/// The share of its pace at which `one` lets `other` cross its way first, if it does. Where a crowd meets by a stair's
/// end there is seldom room to step round one who crosses in front, and their faces would pass through each other:
/// their ways cross, now and in the next half second, round any bend; the other comes toward it, not away; its face
/// would meet the other's within half a second at its own pace, and waiting where it is, it stays clear of the other;
/// and the other comes to where their ways cross sooner, or is already past it, and does not stop short of it: one
/// that stops short never crosses, and it would slow for nothing. It slows only as much as lets the other be a face
/// past there by the time it comes there itself.
std::optional<float> LetsCross(const Walker& one, const Walker& other, float brush) {
    constexpr float kCrosses = 0.7f, kWithin = 0.5f, kEach = 0.1f;
    const auto crosses = [](Vec2 a, Vec2 b) { return std::abs(Dot(a.Normalized(), b.Normalized())) <= kCrosses; };
    const float pace = one.view->Pace(), theirPace = other.velocity.Length();
    if (one.heading == Vec2{} || theirPace == 0 || pace == 0 || !crosses(one.heading, other.heading) ||
        !crosses(one.comesTo - one.feet, other.comesTo - other.feet) || Dot(other.velocity, other.feet - one.feet) >= 0)
        return std::nullopt;
    bool meet = false, waitsClear = true;
    for (float t = 0; t <= kWithin + kEach / 2; t += kEach) {
        const Rect theirs = FaceAt(other.feet + other.velocity * t);
        meet = meet || FaceAt(one.feet + one.heading * (pace * t)).Intersection(theirs).Area() > brush;
        waitsClear = waitsClear && FaceAt(one.feet).Intersection(theirs).Area() <= brush;
    }
    if (!meet || !waitsClear) return std::nullopt;
    // How far along its heading each is from where their ways cross.
    const Vec2 between = other.feet - one.feet;
    const float across = Cross(one.heading, other.heading);
    const float mine = Cross(between, other.heading) / across, theirs = Cross(between, one.heading) / across;
    const float face = std::max(FaceAt({}).width, FaceAt({}).height);
    if (mine < 0 || theirs + face <= 0 || (theirs >= 0 && mine / pace <= theirs / theirPace)) return std::nullopt;
    if (Distance(other.view->StandingPoint(), other.feet) < theirs) return std::nullopt;
    return std::max(mine - face, 0.f) / ((theirs + face) / theirPace) / pace;
}

} // namespace

void PaceWalkers(const std::vector<Ref<CharacterController>>& figures) {
    // Slow enough to fall a head back in a few seconds, and never so slow that the walk seems to stall. On a stair and
    // by its ends, where there is no room to step round the one ahead, it falls back within the few steps there are,
    // slower than the one ahead walks, a runner too, and one behind another that falls back; but never slower than a
    // fifth of its pace while its face is on the one ahead, behind one that has only just set off or a long file.
    constexpr float kBehind = 0.8f, kByAStair = 0.4f, kStalls = 0.2f;
    // On a stair a head is most of a unit back along the steps, as the steps climb steeply and a head is taller than it
    // is wide: one in a file that fell back until its head was wholly clear would hold the next back for over half a
    // second, and the last of a long file would crawl for as long as all those ahead of it took. So there it falls back
    // only until their heads are on each other by no more than a brush, a fourteenth of a face, and the file thins out
    // about a third sooner. Within two brushes it is at the edge of the other's face.
    constexpr float kBrush = 0.07f, kEdge = 2;
    // At the edge of a face ahead that draws away more slowly than it walks, one would be on it one frame and clear the
    // next, and its pace would flicker. So it falls back only from a face that it would still be on in a fifth of a
    // second at its own pace; once clear, it keeps pace with the one ahead until it would stay clear for as long at its
    // own pace, however slowly that one draws away, and stands behind one that stands or turns across its way, as any
    // faster it would walk back onto it; and it walks no faster for a fifth of a second after it has slowed.
    constexpr float kSoon = 0.2f;
    constexpr float kTurns = 0.5f;
    std::vector<StairLine> stairs;
    if (const WalkMap* map = WalkMap::Current())
        for (const Ref<WalkStair>& stair : map->stairs()) stairs.emplace_back(*stair);
    std::vector<Walker> walkers;
    for (const Ref<CharacterController>& each : figures) {
        const Ref<CharacterView>& view = each->characterView();
        if (each->CurState() != CharacterStateID::Battle && view->Body()->activeInHierarchy() && view->IsMoving()) {
            walkers.push_back({view.get(), view->node().position().xy(), view->Velocity(),
                               view->Velocity().Normalized(), view->WhereAtItsPaceIn(kTurns)});
            walkers.back().SeeStairs(stairs);
        }
    }
    for (size_t i = 0; i < walkers.size(); ++i) {
        const Walker& one = walkers[i];
        CharacterView* const view = one.view;
        const bool behind = view->Share() < 1;
        const float brush = FaceAt({}).Area() * kBrush;
        const Rect face = FaceAt(one.feet), soon = FaceAt(one.feet + one.heading * (view->Pace() * kSoon));
        float share = 1;
        for (size_t j = 0; j < walkers.size(); ++j) {
            if (j == i) continue;
            const Walker& other = walkers[j];
            // Two about to go up one stair go up in one file, as on the steps, whatever their headings.
            const std::optional<float> upFile = UpOneStair(one, other);
            const std::optional<float> ahead = upFile ? upFile : Ahead(one, other);
            const bool noRoom = one.noRoom || upFile;
            // One whose way another is about to cross lets it by first.
            const bool crossing = !ahead && !MeetsOneComingUp(one, other);
            if (const auto lets = crossing ? LetsCross(one, other, brush) : std::nullopt)
                share = std::min(share, std::clamp(*lets, kStalls, 1.f));
            // Of two on the very same spot, the one later in the list falls back.
            if (!ahead || *ahead < 0 || (*ahead == 0 && j > i)) continue;
            // Off a stair only a face wholly clear counts, but one that walks at its pace falls back only from a face
            // that it would be on by more than a brush in a fifth of a second: at the edge of one ahead that draws away
            // nearly as fast as it walks, as two who step off a stair one behind the other are, it holds its pace.
            const float clear = noRoom ? brush : 0;
            const float onBy = face.Intersection(FaceAt(other.feet)).Area();
            const bool onItNow = onBy > clear;
            const bool onItSoon =
                soon.Intersection(FaceAt(other.feet + other.velocity * kSoon)).Area() > (behind ? clear : brush);
            // As fast as the one ahead walks, as it was paced a frame ago, and as fast as it draws away along this way,
            // or across it while it walks at its own pace: one that cuts in front nearly across this heading, coming
            // down onto a stair's head, hardly draws away along it and yet clears the way as it walks on, where one
            // that falls back into the file stays in the way.
            const float aheadWalks = other.velocity.Length() / view->Pace();
            const float across = other.view->Share() < 1 ? 0 : std::abs(Cross(other.velocity, one.heading));
            const float drawsAway = std::max(Dot(other.velocity, one.heading), across) / view->Pace();
            // Going down a stair, one at the edge of the face of one ahead that walks on at its pace falls back only
            // as it would off the stair: as that one comes off the steps and bends toward where it goes, it brings its
            // face back on this one's by a hair, and this one, falling back at the stair's pace, would slow each of
            // those behind it on the steps once more.
            const bool atTheEdge = one.goesDownAStair && other.view->Share() == 1 && onBy <= brush * kEdge;
            const float slowest = atTheEdge ? kBehind : kByAStair;
            if (onItNow && (onItSoon || behind))
                share = std::min(share, noRoom ? std::clamp(kBehind * aheadWalks, kStalls, slowest) : kBehind);
            else if (onItSoon && behind)
                share = std::min(share, drawsAway);
        }
        if (share > view->Share() && view->SlowedFor() < kSoon) share = view->Share();
        view->FallBehind(share);
    }
}

} // namespace Moxhaven::Game
