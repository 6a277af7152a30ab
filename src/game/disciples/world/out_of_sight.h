// How a walker that steps aside of its way keeps its feet from being seen on a roof or in a wall: it goes out of sight
// behind a building before its feet come under the picture, and holds short of the wall in front of one.
#pragma once

#include "base/geometry.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"
#include "game/disciples/world/way_ahead.h"

#include <cstddef>
#include <optional>

namespace Moxhaven::Game {

/// It goes out of sight, or comes back, in a fifth of a second.
constexpr float kFadeTime = 0.2f;
/// A walker keeps the aim it takes for its side until it looks again, and each frame until then its fade looks a fifth
/// of a second ahead: an aim, or a turn of its fade, that holds for a fade and no longer would be undone before it can
/// look again.
constexpr float kFadeAndALook = kFadeTime + static_cast<float>(WayAhead::kLooksEvery) * WayAhead::kEach;

/// How soon a walker drawn `aside` of its way, and stepping on toward `aim`, has its feet under a building's picture,
/// within `within` seconds (the time it takes to fade, unless told), from where it is drawn once it has walked on this
/// frame: frame by frame along its way, round its bends, as a corner of a picture may be thinner than its walk in a
/// fifth of a second, and on its way wherever it would be drawn in a building's wall, unless `wallsAside` is false:
/// then only where the picture hides its feet as drawn.
std::optional<float> UnderARoofIn(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, Vec2 aim,
                                  float elapsed, float within = kFadeTime, bool wallsAside = true);

/// Whether the way of one wholly in sight only grazes a roof, as across the tip of one, so that it may keep its feet
/// out from under it; `ahead` answers its way ahead, once it is asked for.
template <typename Ahead>
bool GrazesARoof(const CharacterView& view, const DrawnGrounds& grounds, const Ahead& ahead) {
    return view.Shown() == 1 && !grounds.NoPictures() && ahead().OnlyGrazesARoof(WayAhead::Frames(kFadeTime));
}

/// Where a walker is drawn aside this frame. A step toward its side, or back onto its way, that would bring its feet
/// under a building's picture sooner than it could fade out waits where it is drawn, while its feet stay clear there
/// for longer and neither the wait nor the step taken after it comes to a wall: it fades, as it looks along the step,
/// and steps on once it can. Otherwise a new
/// step, or one given up as others pass, where its way goes on behind a building, would bring it onto the roof in
/// sight. One that has stopped while drawn aside waits so too before it steps back onto its feet, as below the Great
/// Hall's west corner, where that step crosses the corner of the hall's picture within a frame or two. Not wholly in
/// sight, a walker that fades for where it is drawn, as held there its feet go under a roof sooner than along its step,
/// waits there too: stepping on, it would slip past the roof faded, as past the thin tip of the east practice field's
/// east corner, out of sight where nothing hides it.
Vec2 StepTowardAside(const CharacterView& view, const DrawnGrounds& grounds, float elapsed);

/// Where a walker is drawn aside this frame, once its way has come to `onTheWay` in `elapsed`, taking its step `aside`
/// unless that would carry it into a building's wall that its way is out of. Then it holds where it is drawn while it
/// walks, and steps on once its way has come where the step is clear: in front of a building the wall can be a band
/// narrower than a side-step, which every step, back onto its way too, may cross, and drawn on its way at once it would
/// be seen to jump. Where the band sweeps across where it is drawn, as past the end of one whose edge runs slantwise to
/// its way, it steps round it at its side-step's pace, to where it comes nearest its step; where the band is deeper
/// there than its walk and that step cover in a frame, as held far out toward the building where its edge slants away,
/// nothing a side-step round is clear, and it hurries its step for that frame, which passes over the band. Stepping
/// round the band may carry it along its edge toward a roof, as past a building's front corner, where the band lies
/// between it and its way: in sight it does not step under the roof, as it fades first, and once out of sight it is
/// drawn on its way, where nobody sees it come, rather than carried on under the roof, far off its way. Only there, or
/// where nothing within a hurried step of where it is drawn is clear, for which it fades first, or where it has stopped
/// and its way comes no farther, is it drawn on its way that frame.
Vec2 ClearOfWalls(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, Vec2 onTheWay, float elapsed);

/// Whether a walker drawn `aside` of its way fades out (below 0), holds as it is (0) or comes back into sight (1), and
/// how quickly, in fades a fifth of a second long. Behind a building, with its feet under its roof, it would seem to
/// stand on it: it is out of sight there, and has faded by the time its feet go under, looking along its step and where
/// it is drawn now, as it may give up a step just begun at its next look; one wholly in sight whose step keeps its feet
/// out from under the roofs looks only along its step, as it keeps to such a step, or it would fade out and back in the
/// open, as along the back of the notice board when it steps out from under the board's mark. Sent off on a new way
/// where its feet come under a roof sooner than a fade, as when a task ends beside a building's corner while it is
/// drawn far aside, it fades as much quicker as it must to be out of sight by then. It comes back once its feet would
/// stay clear in both, and along its step until it looks again and for a fade after: come back for less, it would turn
/// back out before it could step elsewhere. Nor does it come back while, held where it is drawn or stepping on, its
/// feet would go under a roof before it were wholly back and had stayed so for as long, where they were hidden a little
/// while ago or it is a little ahead: it stays as faded as it is, or in the gap between two buildings a little apart it
/// would come back partway and go again, never wholly in sight. Sent elsewhere later in a frame, it stands where it is
/// for that frame, its side-step going on, and may then walk back the way it came: one not wholly in sight also looks
/// as if it stood this frame, and while only that look finds a roof, it comes no more than half into sight. One that
/// has stopped while drawn aside steps back onto its feet, and fades along that step as a walker does; where it waits
/// to take that step, held where it is drawn, it fades at a fade's pace, as it steps only once out of sight; once on
/// its feet it is in sight.
float Fading(const CharacterView& view, const DrawnGrounds& grounds, Vec2 aside, float elapsed);

/// How opaque a fade leaves a figure, once its frames have added up to `shown`: a fifth of a second's frames add up to
/// a hair off wholly out of sight or in it, where it would be drawn a hair in sight for a frame, or a hair faint.
float Faded(float shown);

/// The pictures and walls about where a walker may be drawn while it waits to fade and then steps out and back, on its
/// way or off it as far as it is drawn aside or aims to be: all that its fade and its step toward its side ask about,
/// found once a frame. Its way is looked along from where it stands before it walks on this frame, as far as its walk's
/// own pace would take it, which is no shorter than where it goes slowed.
DrawnGrounds AboutAWalker(const CharacterView& view, const DrawnGrounds& grounds, float elapsed);

} // namespace Moxhaven::Game
