#pragma once

#include "base/delegate.h"
#include "game/model/facility_types.h"
#include "game/tasks/bulletin/free_places.h"

class Skeleton;

namespace Moxhaven::Game {

/// What a collect task puts into the world: an animal, a tree, a rock. With a skeleton below it, it moves.
class TaskCollectableItem : public Component {
    COMPONENT(TaskCollectableItem, Component)

public:
    virtual void OnStartCollected(Vec3 collecterPos);
    /// It goes, after its death if it has one to play.
    virtual void OnEndCollected();

    // Where its collectors stand.
    /// The first place when all are taken.
    Ref<Node> GetRandomCollectPos() const;
    void OnCollectPosTaken(Node* place) { m_UsedCollectPos.Take(place); }
    void ClearUsedPos() { m_UsedCollectPos.FreeAll(); }

    CollectedObjType collectedObjType = CollectedObjType::None;
    std::vector<Ref<Node>> collectPos;

protected:
    void WhenStarted() override;
    void RemoveItem() const;
    void PlayAnim(std::string_view name, bool loop, Action onAnimEnd = {}) const;
    void FaceTo(float x) const;

private:
    Ref<Skeleton> m_Skeleton;
    FreePlaces m_UsedCollectPos;

    FIELDS(collectedObjType, collectPos)
};

/// Runs about while it is being caught.
class TaskCollectableChick : public TaskCollectableItem {
    COMPONENT(TaskCollectableChick, TaskCollectableItem)

public:
    void OnStartCollected(Vec3 collecterPos) override;
    void OnEndCollected() override { RemoveItem(); }

private:
    void EachFrame() override;
    void Dash();

    float m_Time = 0;
    Vec3 m_InitPos;
    bool m_StartCollected = false;
};

} // namespace Moxhaven::Game
