#include "game/disciples/world/out_of_sight.h"

#include <algorithm>
#include <cmath>

namespace Moxhaven::Game {

std::optional<float> UnderARoofIn(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, Vec2 aim,
                                  float elapsed, float within, bool wallsAside) {
    for (float t = 0; t < within + WayAhead::kEach / 2; t += WayAhead::kEach) {
        const Vec2 onTheWay = view.WhereIn(elapsed + t), drawn = onTheWay + Toward(aside, aim, kAsidePace * t);
        const bool inAWall = wallsAside && drawn != onTheWay && grounds.InWall(drawn) && !grounds.InWall(onTheWay);
        if (grounds.OutOfSight(inAWall ? onTheWay : drawn)) return t;
    }
    return std::nullopt;
}

namespace {

/// How long a walker may wait where it is drawn as it fades, and then step out toward `aim` until it looks again and
/// back onto its way from there.
float WaitAndStepOutAndBack(Vec2 aside, Vec2 aim) {
    return kFadeTime + WayAhead::kLooksAgain + (Distance(aside, aim) + aim.Length()) / kAsidePace;
}

/// Whether a walker that waits `aside` of its way while it fades, and then steps toward `aim` until it looks again and
/// back onto its way, would come to be drawn in a building's wall, where it would be drawn on its way at once: the step
/// that it waits to take must still be clear once it takes it, as its way may have come to a wall by then. Slowed
/// behind another, it may walk on at its walk's own pace before then, and come to the wall sooner.
bool IntoAWallIn(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, Vec2 aim, float elapsed) {
    const size_t waits = WayAhead::Frames(kFadeTime), looksAgain = waits + WayAhead::Frames(WayAhead::kLooksAgain),
                 until = WayAhead::Frames(WaitAndStepOutAndBack(aside, aim)) + 1;
    Vec2 drawn = aside;
    for (size_t i = 0; i <= until && (i <= looksAgain || drawn != Vec2{}); ++i) {
        if (i > waits) drawn = Toward(drawn, i <= looksAgain ? aim : Vec2{}, kAsidePace * WayAhead::kEach);
        const float t = elapsed + static_cast<float>(i) * WayAhead::kEach;
        for (const Vec2 onTheWay : {view.WhereIn(t), view.WhereAtItsPaceIn(t)})
            if (drawn != Vec2{} && grounds.InWall(onTheWay + drawn) && !grounds.InWall(onTheWay)) return true;
    }
    return false;
}

/// Whether a walker not wholly in sight, drawn `from` aside of its way as it walks, fades for where it is drawn: held
/// there, its feet would go under a roof within a fade, and sooner than `under` along its step. Stepping on, it may
/// slip past the roof, as past the thin tip of the east practice field's east corner, faded where nothing hides it.
bool FadesForWhereItIsDrawn(const CharacterView& view, const DrawnGrounds& grounds, Vec2 from,
                            std::optional<float> under, float elapsed) {
    if (view.Shown() == 1 || !view.IsMoving()) return false;
    const std::optional<float> whereDrawn = UnderARoofIn(view, grounds, from, from, elapsed, kFadeTime, false);
    return whereDrawn && (!under || *whereDrawn < *under);
}

/// Whether a walker drawn `aside` of its way, which has come to `onTheWay`, is clear of any building's wall that its
/// way is out of.
bool ClearOfAWall(const DrawnGrounds& grounds, Vec2 aside, Vec2 onTheWay) {
    return aside == Vec2{} || grounds.InWall(onTheWay) || !grounds.InWall(onTheWay + aside);
}

/// Whether a walker drawn `aside` of its way, which has come to `onTheWay`, has its feet under a roof that its way is
/// out from under.
bool UnderARoofOffItsWay(const DrawnGrounds& grounds, Vec2 aside, Vec2 onTheWay) {
    return grounds.OutOfSight(onTheWay + aside) && !grounds.OutOfSight(onTheWay);
}

/// Where a walker held `held` aside of its way, which has come to `onTheWay`, steps round a building's wall in a frame
/// toward `aside`: one side-step's `pace` round, to where it comes nearest that, or where nothing so near is clear,
/// half as quick again. While `inSight`, it takes no step round that brings its feet under a roof that its way is out
/// from under, where it would be seen on the roof: it fades before it comes to one (`RoundAWallOutOfSightIn`). None
/// where nothing round is clear.
std::optional<Vec2> StepRoundAWall(const DrawnGrounds& grounds, Vec2 held, Vec2 aside, Vec2 onTheWay, float pace,
                                   bool inSight) {
    // Half as quick again still reads as a step.
    constexpr float kHurried = 1.5f;
    constexpr int kRound = 16;
    const auto sound = [&](Vec2 each) {
        return ClearOfAWall(grounds, each, onTheWay) && !(inSight && UnderARoofOffItsWay(grounds, each, onTheWay));
    };
    for (const float step : {pace, kHurried * pace}) {
        std::optional<Vec2> nearest;
        for (int k = 0; k < kRound; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / kRound;
            const Vec2 each = held + Vec2{std::cos(angle), std::sin(angle)} * step;
            if (sound(each) && (!nearest || Distance(each, aside) < Distance(*nearest, aside))) nearest = each;
        }
        if (nearest) return nearest;
    }
    return std::nullopt;
}

/// What a walker comes to as it steps round a wall: a roof that its way is out from under, or where nothing round is
/// clear, and how soon, if at all.
struct RoundAWall {
    std::optional<float> in;
    bool nowhereClear = false;
};

/// What a walker drawn `aside` of its way comes to, once it has walked on this frame, as it steps round a wall frame by
/// frame toward `aim`. It looks no farther than it takes to fade and a frame, as it is out of sight a frame before.
RoundAWall StepsRoundAWall(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, Vec2 aim,
                           float elapsed) {
    constexpr float kEach = WayAhead::kEach;
    Vec2 drawn = aside;
    for (float t = kEach; t < kFadeTime + kEach / 2; t += kEach) {
        const Vec2 onTheWay = view.WhereIn(elapsed + t), step = Toward(drawn, aim, kAsidePace * kEach);
        if (ClearOfAWall(grounds, step, onTheWay)) {
            drawn = step;
            continue;
        }
        if (ClearOfAWall(grounds, drawn, onTheWay)) continue;
        const std::optional<Vec2> round = StepRoundAWall(grounds, drawn, step, onTheWay, kAsidePace * kEach, false);
        if (!round) return {t, true};
        if (UnderARoofOffItsWay(grounds, *round, onTheWay)) return {t};
        drawn = *round;
    }
    return {};
}

/// How soon a walker drawn `aside` of its way, once it has walked on this frame, must be out of sight as it steps round
/// a wall toward `aim`. Stepping round the band in front of a building along its edge may lead under the roof, which in
/// sight it does not step under; or nothing round the band is clear, as at a run held far out toward a building's
/// front, where its way carries it onto the band quicker than it steps. Either way it is drawn on its way then, and is
/// out of sight a frame before, or it would be seen to jump: faded only as it came there, as from beside the Great
/// Hall's east corner at a run, it would still be a fifth in sight. Where nothing round is clear, only so where even
/// stepping straight back onto its way it would come there: otherwise its next look may aim it clear of the band, and
/// faded for nothing it would be seen faint in the open.
std::optional<float> RoundAWallOutOfSightIn(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside,
                                            Vec2 aim, float elapsed) {
    const RoundAWall toward = StepsRoundAWall(view, grounds, aside, aim, elapsed);
    if (!toward.in ||
        (toward.nowhereClear && aim != Vec2{} && !StepsRoundAWall(view, grounds, aside, {}, elapsed).nowhereClear))
        return std::nullopt;
    return *toward.in - WayAhead::kEach;
}

/// Whether one wholly in sight keeps to a step that holds its feet out from under a roof, as its look gives up no step
/// that keeps it in sight for one that would fade; at a run the roof comes within a fade before the step is done.
bool KeepsOffARoof(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aim) {
    if (view.Shown() < 1) return false;
    const WayAhead ahead(view, grounds);
    return !ahead.FeetUnderARoof(aim);
}

/// Whether a walker drawn `aside` of its way, not wholly in sight, would have its feet under a roof, held where it is
/// drawn or stepping on toward its aim, before it could be wholly back and stay so for a fade and a look, where it is
/// hidden within a fade and a look ahead, or its feet were within a fade and a look before: in the gap between two
/// buildings a little apart, it would come back partway and go again. It knows when they were, as its way may have
/// turned since it came out from under the roof, or it may have slowed, and a roof looked for back along its heading
/// would lie nowhere near. Hidden no nearer either way, it would be out of sight where nothing hides it.
bool InAGapTooShortToComeBack(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, float elapsed) {
    const float within = (1 - view.Shown()) * kFadeTime + kFadeAndALook;
    std::optional<float> ahead = UnderARoofIn(view, grounds, aside, aside, elapsed, within);
    if (!ahead) ahead = UnderARoofIn(view, grounds, aside, view.AsideAim(), elapsed, within);
    return ahead && (*ahead <= kFadeAndALook || view.FeetHiddenFor() < kFadeAndALook + WayAhead::kEach / 2);
}

} // namespace

Vec2 StepTowardAside(const CharacterView& view, const DrawnGrounds& grounds, float elapsed) {
    const Vec2 from = view.DrawnAside(), aim = view.AsideAim(), to = Toward(from, aim, kAsidePace * elapsed);
    if (to == from || grounds.NoPictures()) return to;
    const std::optional<float> under = UnderARoofIn(view, grounds, to, aim, elapsed);
    if (FadesForWhereItIsDrawn(view, grounds, from, under, elapsed) && !IntoAWallIn(view, grounds, from, aim, elapsed))
        return from;
    if (!under || *under >= view.Shown() * kFadeTime) return to;
    const std::optional<float> underWhereDrawn = UnderARoofIn(view, grounds, from, from, elapsed);
    const bool waits =
        (!underWhereDrawn || *underWhereDrawn > *under) && !IntoAWallIn(view, grounds, from, aim, elapsed);
    return waits ? from : to;
}

Vec2 ClearOfWalls(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, Vec2 onTheWay, float elapsed) {
    if (ClearOfAWall(grounds, aside, onTheWay)) return aside;
    if (!view.IsMoving()) return {};
    const Vec2 held = view.DrawnAside();
    if (ClearOfAWall(grounds, held, onTheWay)) return held;
    if (view.Shown() == 0) return {};
    // A frame's fade from out of sight, it goes out of sight in this frame, and may step under the roof.
    const bool inSight = view.Shown() > elapsed / kFadeTime + 1e-4f;
    return StepRoundAWall(grounds, held, aside, onTheWay, kAsidePace * elapsed, inSight).value_or(Vec2{});
}

float Fading(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, float elapsed) {
    if ((!view.IsMoving() && aside == Vec2{}) || grounds.NoPictures()) return 1;
    const Vec2 aim = view.AsideAim();
    const auto alongStep = [&](float walked) { return UnderARoofIn(view, grounds, aside, aim, walked); };
    // Held where it is drawn, it would not come to a wall: no look keeps it at a step that does.
    const auto whereDrawn = [&](float walked) {
        return aim != aside ? UnderARoofIn(view, grounds, aside, aside, walked, kFadeTime, false) : std::nullopt;
    };
    std::optional<float> under = alongStep(elapsed);
    // One that stands, or whose walk ends this frame, and waits where it is drawn to step back onto its feet, steps
    // only once out of sight: it fades at a fade's pace.
    if (under && view.WhereIn(elapsed) == view.StandingPoint() && aside == view.DrawnAside()) return -1;
    if (const std::optional<float> drawn = whereDrawn(elapsed);
        drawn && (!under || *drawn < *under) && !KeepsOffARoof(view, grounds, aim))
        under = drawn;
    if (const std::optional<float> round = RoundAWallOutOfSightIn(view, grounds, aside, aim, elapsed);
        round && (!under || *round < *under))
        under = round;
    if (under) return -std::max(1.f, view.Shown() * kFadeTime / std::max(elapsed + *under, WayAhead::kEach));
    constexpr float kHalf = 0.5f;
    if (view.Shown() < 1 && (alongStep(0) || whereDrawn(0))) return view.Shown() > kHalf ? -1 : 0;
    // Nor does it come back while its step would bring its feet under before it could look again and step elsewhere.
    if (view.Shown() < 1 && UnderARoofIn(view, grounds, aside, aim, elapsed, kFadeAndALook)) return -1;
    if (view.Shown() < 1 && InAGapTooShortToComeBack(view, grounds, aside, elapsed)) return 0;
    return 1;
}

float Faded(float shown) {
    constexpr float kHair = 1e-4f;
    return shown < kHair ? 0 : shown > 1 - kHair ? 1 : shown;
}

DrawnGrounds AboutAWalker(const CharacterView& view, const DrawnGrounds& grounds, float elapsed) {
    std::vector<Vec2> way{view.WhereIn(0)};
    const float until = WaitAndStepOutAndBack(view.DrawnAside(), view.AsideAim());
    for (float t = 0; t < until + WayAhead::kEach / 2; t += WayAhead::kEach)
        way.push_back(view.WhereAtItsPaceIn(elapsed + t));
    const float aside = std::max(view.DrawnAside().Length(), view.AsideAim().Length()) + 0.01f;
    return grounds.WallsNear(Bounds(way).Expanded(aside));
}

} // namespace Moxhaven::Game
