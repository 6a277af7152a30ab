#include "game/disciples/world/pacing.h"

#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/ground_spots.h"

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
        bool behind = false;
        for (size_t j = 0; j < walkers.size() && !behind; ++j) {
            const Vec2 there = walkers[j].feet, way = walkers[j].heading;
            if (j == i || Dot(way, heading) <= kSameWay || !FaceAt(feet).Overlaps(FaceAt(there))) continue;
            // Along the way they share, halfway between their headings, so that of two a little apart in heading
            // only one is behind the other. Of two on the very same spot, the one later in the list falls back.
            const float ahead = Dot(there - feet, heading + way);
            behind = ahead > 0 || (ahead == 0 && j < i);
        }
        view->FallBehind(behind);
    }
}

} // namespace Moxhaven::Game
