/*
 * Plays the stages of a thing being gathered: idle, under attack, then death, whose end asks the
 * manager to remove it. The places of its collectors are freed both when collecting starts and
 * when it ends. The chick swaps the attack and death for short dashes and goes at once.
 */
#include "game/tasks/bulletin/task_collectable_item.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/navigation/path_agent.h"
#include "engine/scene/time.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tasks/bulletin/common_task_mgr.h"

namespace Moxhaven::Game {

void TaskCollectableItem::WhenStarted() {
    m_Skeleton = GetComponentInChildren<Skeleton>();
    PlayAnim("idle", true);
}

void TaskCollectableItem::OnStartCollected(Vec3 collecterPos) {
    ClearUsedPos();
    if (!m_Skeleton) return;
    PlayAnim("attack", true);
    FaceTo(collecterPos.x);
}

void TaskCollectableItem::OnEndCollected() {
    ClearUsedPos();
    // Without a skeleton no animation would end and call back, so the removal is done directly.
    if (!m_Skeleton) return RemoveItem();
    PlayAnim("death", false, {this, &TaskCollectableItem::RemoveItem});
}

Ref<Node> TaskCollectableItem::GetRandomCollectPos() const {
    const Ref<Node> place = m_UsedCollectPos.Draw(collectPos);
    // `at` throws on an empty list, so `collectPos` needs at least one place.
    return place ? place : collectPos.at(0);
}

void TaskCollectableItem::RemoveItem() const {
    MainGameMgr::S().commonTaskMgr()->RemoveTaskCollectableItem(collectedObjType);
}

void TaskCollectableItem::PlayAnim(std::string_view name, bool loop, Action onAnimEnd) const {
    if (m_Skeleton) m_Skeleton->Play(name, loop, std::move(onAnimEnd));
}

void TaskCollectableItem::FaceTo(float x) const {
    // Mirrors the node when the target lies to its right, and sets the other two scales to 1.
    node().SetLocalScale({x > node().position().x ? -1.0f : 1.0f, 1, 1});
}

void TaskCollectableChick::OnStartCollected(Vec3 collecterPos) {
    m_StartCollected = true;
    m_InitPos = node().position();
    FaceTo(collecterPos.x);
}

void TaskCollectableChick::EachFrame() {
    constexpr float kSecondsBetweenDashes = 2;
    if (!m_StartCollected) return;
    m_Time += Time::deltaTime();
    if (m_Time < kSecondsBetweenDashes) return;
    m_Time = 0;
    Dash();
}

void TaskCollectableChick::Dash() {
    // Measured from where the catching began, not from the present spot, so repeated dashes never
    // add up to more than a distance of 1.
    const Vec2 target = Vec2(m_InitPos.x, m_InitPos.y) + Random::InsideUnitCircle();
    PlayAnim("run", true);
    GetComponent<PathAgent>()->SetDestination(target, {this, [this] { PlayAnim("idle", true); }});
    FaceTo(target.x);
}

} // namespace Moxhaven::Game
