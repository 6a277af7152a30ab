#pragma once

#include "engine/scene/node.h"
#include "game/model/mgr.h"

namespace Moxhaven::Game {

class TaskItem;

/// Whatever implements this is also an `Object`.
class IMainTaskObserver {
public:
    virtual ~IMainTaskObserver() = default;
    virtual void OnTaskStateChanged(TaskItem& task) = 0;
};

/// Hears from the story objectives, saves those that are finished, and tells its observers.
/// The game sets no objectives yet.
class MainTaskMgr : public Component, public IMgr {
    COMPONENT(MainTaskMgr, Component)

public:
    static constexpr char kMainTaskTableName[] = "TDMainTaskTable";

    std::vector<std::shared_ptr<TaskItem>>& CurTaskList() { return m_CurTaskList; }
    void AddMainTaskObserver(IMainTaskObserver* ob);
    void RemoveMainTaskObserver(const IMainTaskObserver* ob);
    /// The callback to give to a `TaskItem`.
    void OnTaskStateChanged(TaskItem& taskItem);

private:
    std::vector<std::shared_ptr<TaskItem>> m_CurTaskList;
    std::vector<Ref<IMainTaskObserver>> m_MainTaskObserverList;
};

} // namespace Moxhaven::Game
