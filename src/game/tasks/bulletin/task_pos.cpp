/*
 * Tells tasks where in the sect their things belong: fish, chickens and the well have fixed
 * places, `None` and `Wolf` get the origin, and the rest draw a wild place.
 */
#include "game/tasks/bulletin/task_pos.h"

namespace Moxhaven::Game {

namespace {

Vec2 SpotOf(const Node& place) {
    return {place.position().x, place.position().y};
}

} // namespace

Vec2 TaskPos::GetTaskPos(CollectedObjType objType) {
    switch (objType) {
    case CollectedObjType::None:
    case CollectedObjType::Wolf: return {};
    case CollectedObjType::Fish: return SpotOf(*m_FishingPos);
    case CollectedObjType::Chicken: return SpotOf(*m_ChickPos);
    case CollectedObjType::Well: return SpotOf(*m_WellPos);
    default: return SpotOf(*DrawWildPlace());
    }
}

Vec2 TaskPos::GetDoorPos() const {
    return SpotOf(*m_ClanDoorPos);
}

Ref<Node> TaskPos::DrawWildPlace() {
    // With three places, the fourth draw starts a new round. `m_PosList` must be neither empty nor
    // hold duplicates: a place counts as taken once, so the sizes would never match and the draw
    // would come back null.
    if (m_UsePosList.takenCount() == m_PosList.size()) m_UsePosList.FreeAll();
    const Ref<Node> place = m_UsePosList.Draw(m_PosList);
    m_UsePosList.Take(place);
    return place;
}

} // namespace Moxhaven::Game
