#pragma once

// Pools of scene nodes, by name.

#include "framework/runtime/core/mono_singleton.h"
#include "framework/runtime/pools/scene_node_pool.h"

#include <map>

namespace Brask {

class SceneNodePoolGroup {
public:
    /// Its pools get their roots under `parent`, and share the strategy.
    explicit SceneNodePoolGroup(Node* parent, ISceneNodePoolStrategy* strategy = nullptr)
        : m_Parent(parent), m_Strategy(strategy) {}

    bool HasPool(const std::string& name) const { return m_PoolMap.contains(name); }
    /// The first pool of a name stays.
    void AddPool(const std::string& poolName, Node* blueprint, int maxCount, int initCount);
    void AddPool(std::shared_ptr<SceneNodePool> pool);
    void RemovePool(const std::string& poolName, bool destroyBlueprint);
    void RemoveAllPool(bool destroyBlueprint);

    Ref<Node> Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, Node* object);
    /// To the pool that the node is named after.
    void Recycle(Node* object);

private:
    std::shared_ptr<SceneNodePool> Find(const std::string& poolName) const;

    Ref<Node> m_Parent;
    ISceneNodePoolStrategy* m_Strategy;
    std::map<std::string, std::shared_ptr<SceneNodePool>> m_PoolMap;
};

/// Owns the default group, and the node under which pools keep their idle copies.
class SceneNodePoolMgr : public TMonoSingleton<SceneNodePoolMgr> {
public:
    void OnSingletonInit() override { m_Group = CreatePoolGroup(nullptr); }
    SceneNodePoolGroup& group() { return *m_Group; }

    void AddPool(const std::string& poolName, Node* blueprint, int maxCount, int initCount) {
        group().AddPool(poolName, blueprint, maxCount, initCount);
    }
    void RemovePool(const std::string& name, bool deleteBlueprint) { group().RemovePool(name, deleteBlueprint); }
    void RemoveAllPool(bool deleteBlueprint) { group().RemoveAllPool(deleteBlueprint); }
    Ref<Node> Allocate(const std::string& poolName) { return group().Allocate(poolName); }
    void Recycle(const std::string& poolName, Node* object) { group().Recycle(poolName, object); }
    void Recycle(Node* object) { group().Recycle(object); }

    std::shared_ptr<SceneNodePoolGroup> CreatePoolGroup(ISceneNodePoolStrategy* strategy);
    /// A pool that belongs to no group.
    std::shared_ptr<SceneNodePool> CreatePool(const std::string& poolName, Node* blueprint, int maxCount, int initCount,
                                              ISceneNodePoolStrategy* strategy = nullptr);

private:
    std::shared_ptr<SceneNodePoolGroup> m_Group;
};

} // namespace Brask
