// Where a walker will be drawn over the next fraction of a second as it steps aside of its way, and whether that would
// carry it into a building's wall or under its roof.
#pragma once

#include "base/geometry.h"
#include "game/disciples/world/ground_spots.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace Moxhaven::Game {

class CharacterView;

/// A walker steps aside of its way by up to this many steps either side.
constexpr int kSteps = 5;
constexpr float kStep = 0.1f; // Up to half a unit either side.
// A side-step at two thirds of a walk's pace reads as a step, not a slide.
constexpr float kAsidePace = 1;

/// `from` moved toward `to` by no more than `most`.
Vec2 Toward(Vec2 from, Vec2 to, float most);

/// The bounds of `points`, of which there is at least one.
Rect Bounds(const std::vector<Vec2>& points);

/// Where a walker will be on its way, round its bends, frame by frame as it is drawn, for as long as it could take to
/// come back onto it from its farthest side-step, and a tenth of a second more, in which it looks again; with the walls
/// near enough to be drawn in. A building's wall may be thinner than a tenth of a second's walk.
struct WayAhead {
    static constexpr float kEach = 1.f / 60, kLooksAgain = 0.1f;
    /// It looks for its side every few frames.
    static constexpr size_t kLooksEvery = 4;

    /// The frames, as it is drawn, that `seconds` take.
    static size_t Frames(float seconds) { return static_cast<size_t>(std::lround(seconds / kEach)); }

    WayAhead(const CharacterView& view, const DrawnGrounds& grounds);

    /// Frame by frame, where `whereIn` puts it.
    static std::vector<Vec2> Ahead(const CharacterView& view, Vec2 (CharacterView::*whereIn)(float) const);

    /// Whether `at(i, aside)` holds for a frame `i` ahead as it steps from being drawn `drawn` aside of its way at
    /// frame `first` toward `aim` until it looks again and then back onto its way, drawn `aside` of it that frame.
    template <typename At>
    bool OnAStepOutAndBack(size_t first, Vec2 drawn, Vec2 aim, At at) const {
        const size_t looksAgain = first + Frames(kLooksAgain);
        Vec2 aside = drawn;
        for (size_t i = first + 1; i < points.size() && (i <= looksAgain || aside != Vec2{}); ++i) {
            aside = Toward(aside, i <= looksAgain ? aim : Vec2{}, kAsidePace * kEach);
            if (at(i, aside)) return true;
        }
        return false;
    }

    /// Whether, drawn `aside` of its way at frame `i` ahead, it would be drawn in front of a building that its way is
    /// behind, in the building's wall: at the pace it walks now, or at its walk's own pace where it is slowed behind
    /// another, as it may walk on at that pace before it can step back.
    bool InAWall(size_t i, Vec2 aside) const;

    /// Whether, stepping from where it is drawn toward `aim` until it looks again and then back onto its way, it would
    /// be drawn in a building's wall. A step that is clear now must not carry it into a wall further on, nor cross one
    /// on its way out or back, where it would have to jump back onto its way: in front of a building a wall may be a
    /// band no wider than a side-step.
    bool IntoWall(Vec2 aim) const;

    /// Whether, drawn `aside` of its way, it would go under the roof of a building that its way only passes by: held
    /// there, or frame by frame on its step there from where it is drawn, as a thin corner of a picture may lie
    /// between; or, where held there it would come to a wall, on its step back onto its way, which it takes at the
    /// first look that finds its step out and back running into the wall, across whatever lies between then, as a tip
    /// of the roof. It fades out before its feet go under, looking along its way at the side it is drawn: it would fade
    /// and come back once it stepped elsewhere, without ever having gone behind the building.
    bool UnderRoof(Vec2 aside) const;

    /// Whether its way passes under a building's picture only for moments shorter than `frames`, as across the tip of
    /// a roof, and is clear of it again by the end of what it looks along: faded out for them and back in, it would be
    /// seen faint in the open for longer than its feet are under the picture.
    bool OnlyGrazesARoof(size_t frames) const;

    /// Whether, stepping from where it is drawn toward `aside` and held there, its feet would come under a building's
    /// picture, whether or not its way does.
    bool FeetUnderARoof(Vec2 aside) const;

    std::vector<Vec2> points;
    std::vector<Vec2> atItsPace; ///< The same at its walk's own pace, while it is slowed; empty otherwise.
    DrawnGrounds walls;
    Vec2 from; ///< Where it is drawn aside now.
};

} // namespace Moxhaven::Game
