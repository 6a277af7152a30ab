#include "game/disciples/world/pacing.h"

#include "engine/navigation/walk_map.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Moxhaven::Game {
namespace {

/// Where a walker walks, whatever the steering draws: it may part two across their way for a moment, and only falling
/// back parts them along it.
struct Walker {
    const CharacterView* view;
    Vec2 feet, heading;
};

} // namespace

void PaceWalkers(const std::vector<Ref<CharacterController>>& figures) {
    // Slow enough to fall a head back in a few seconds, and never so slow that the walk seems to stall. On a stair and
    // by its ends, where there is no room to step round the one ahead, it falls back within the few steps there are,
    // slower than the one ahead walks, a runner too, and one behind another that falls back; but never slower than a
    // fifth of its pace, behind one that has only just set off or a long file.
    constexpr float kBehind = 0.8f, kByAStair = 0.4f, kNearAStair = 1, kStalls = 0.2f;
    // On a stair a head is most of a unit back along the steps, as the steps climb steeply and a head is taller than it
    // is wide: one in a file that fell back until its head was wholly clear would hold the next back for over half a
    // second, and the last of a long file would crawl for as long as all those ahead of it took. So there it falls back
    // only until their heads are on each other by no more than a brush, a fourteenth of a face, and the file thins out
    // about a third sooner.
    constexpr float kBrush = 0.07f;
    const WalkMap* map = WalkMap::Current();
    std::vector<Walker> walkers;
    for (const Ref<CharacterController>& each : figures) {
        const Ref<CharacterView>& view = each->characterView();
        if (each->CurState() != CharacterStateID::Battle && view->Body()->activeInHierarchy() && view->IsMoving())
            walkers.push_back({view.get(), view->node().position().xy(), view->Velocity().Normalized()});
    }
    // Within about 45 degrees of each other's way.
    constexpr float kSameWay = 0.7f;
    for (size_t i = 0; i < walkers.size(); ++i) {
        const auto& [view, feet, heading] = walkers[i];
        const bool byAStair = map && map->FromStairs(feet) < kNearAStair;
        const Rect face = FaceAt(feet);
        // How fast the slowest of those it is behind walks, as they were paced a frame ago.
        std::optional<float> aheadWalks;
        for (size_t j = 0; j < walkers.size(); ++j) {
            const Vec2 there = walkers[j].feet, way = walkers[j].heading;
            if (j == i || Dot(way, heading) <= kSameWay) continue;
            if (face.Intersection(FaceAt(there)).Area() <= face.Area() * (byAStair ? kBrush : 0)) continue;
            // Along the way they share, halfway between their headings, so that of two a little apart in heading
            // only one is behind the other. Of two on the very same spot, the one later in the list falls back.
            const float ahead = Dot(there - feet, heading + way);
            if (ahead > 0 || (ahead == 0 && j < i))
                aheadWalks = std::min(aheadWalks.value_or(INFINITY), walkers[j].view->Velocity().Length());
        }
        if (!aheadWalks) {
            view->FallBehind(1);
            continue;
        }
        view->FallBehind(byAStair ? std::clamp(kBehind * *aheadWalks / view->Pace(), kStalls, kByAStair) : kBehind);
    }
}

} // namespace Moxhaven::Game
