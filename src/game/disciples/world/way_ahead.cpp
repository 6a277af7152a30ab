/*
 * Samples a walker's way ahead frame by frame, then tests sideways offsets against the walls and
 * roofs near it. The constructor fills the points and fetches the grounds around them once, and
 * the const queries only read these. Each query replays the side-step with Toward, frame by frame,
 * because the offset changes gradually while the walker keeps moving.
 */
#include "game/disciples/world/way_ahead.h"

#include "game/disciples/world/character_view.h"

#include <algorithm>

namespace Moxhaven::Game {

// Landing exactly on `to` lets OnAStepOutAndBack stop once the offset equals zero, and avoids
// dividing by zero when the two points coincide.
Vec2 Toward(Vec2 from, Vec2 to, float most) {
    const float distance = Distance(from, to);
    return distance <= most ? to : from + (to - from) * (most / distance);
}

Rect Bounds(const std::vector<Vec2>& points) {
    Vec2 low = points.front(), high = points.front();
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low, high);
}

// Members initialise in declaration order, so `points` and `atItsPace` must stay declared before
// `walls`, which is fetched from their bounds.
WayAhead::WayAhead(const CharacterView& view, const DrawnGrounds& grounds)
    : points(Ahead(view, &CharacterView::WhereIn)),
      atItsPace(view.Share() < 1 ? Ahead(view, &CharacterView::WhereAtItsPaceIn) : std::vector<Vec2>{}),
      // Where it could be drawn on the way ahead.
      walls(grounds.WallsNear(Bounds(atItsPace.empty() ? points : atItsPace).Expanded(kSteps * kStep))),
      from(view.DrawnAside()) {}

std::vector<Vec2> WayAhead::Ahead(const CharacterView& view, Vec2 (CharacterView::*whereIn)(float) const) {
    std::vector<Vec2> points;
    const float until = kSteps * kStep / kAsidePace + kLooksAgain;
    points.reserve(static_cast<size_t>(until / kEach) + 2);
    // The look ahead is 0.5 / 1 + 0.1 = 0.6 seconds, or frames 0 to 36; the half frame of slack
    // keeps rounding from dropping the last.
    for (float t = 0; t < until + kEach / 2; t += kEach) points.push_back((view.*whereIn)(t));
    return points;
}

bool WayAhead::InAWall(size_t i, Vec2 aside) const {
    // A frame where the way itself is in the wall doesn't count, since the side-step isn't the
    // cause.
    const auto inAWall = [&](Vec2 onTheWay) { return walls.InWall(onTheWay + aside) && !walls.InWall(onTheWay); };
    return inAWall(points[i]) || (!atItsPace.empty() && inAWall(atItsPace[i]));
}

bool WayAhead::IntoWall(Vec2 aim) const {
    return OnAStepOutAndBack(0, from, aim, [&](size_t i, Vec2 aside) { return InAWall(i, aside); });
}

bool WayAhead::UnderRoof(Vec2 aside) const {
    const auto under = [&](size_t i, Vec2 drawn) {
        return walls.OutOfSight(points[i] + drawn) && !walls.OutOfSight(points[i]);
    };
    std::vector<Vec2> held(points.size(), from);
    bool comesToAWall = false;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) held[i] = Toward(held[i - 1], aside, kAsidePace * kEach);
        if (under(i, aside) || under(i, held[i])) return true;
        comesToAWall = comesToAWall || InAWall(i, held[i]);
    }
    // The first look whose step out and back meets a wall settles the answer: only the return from
    // the offset held then is checked for roofs.
    for (size_t look = 0; comesToAWall && look < points.size(); look += kLooksEvery)
        if (OnAStepOutAndBack(look, held[look], aside, [&](size_t i, Vec2 drawn) { return InAWall(i, drawn); }))
            return OnAStepOutAndBack(look, held[look], {}, under);
    return false;
}

bool WayAhead::OnlyGrazesARoof(size_t frames) const {
    size_t under = 0;
    bool grazes = false;
    for (size_t i = 0; i < points.size(); ++i) {
        if (walls.OutOfSight(points[i])) {
            // With `frames` at 3, two covered frames in a row pass and a third fails.
            if (++under >= frames) return false;
            continue;
        }
        grazes = grazes || under > 0, under = 0;
    }
    // A way never covered, or still covered at its last point, gives false.
    return grazes && under == 0;
}

bool WayAhead::FeetUnderARoof(Vec2 aside) const {
    Vec2 held = from;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) held = Toward(held, aside, kAsidePace * kEach);
        // Unlike UnderRoof, this counts frames where the way itself is covered.
        if (walls.OutOfSight(points[i] + held)) return true;
    }
    return false;
}

} // namespace Moxhaven::Game
