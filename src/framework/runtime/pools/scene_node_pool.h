#pragma once

// A pool of copies of one scene node, and the strategies by which it hides the idle ones.

#include "engine/scene/node.h"
#include "framework/runtime/pools/object_pool.h"

namespace Brask {

class ISceneNodePoolStrategy {
public:
    virtual void ProcessContainer(Node& container) = 0;
    virtual void OnAllocate(Node& /*object*/) {}
    virtual void OnRecycle(Node& /*object*/) {}

protected:
    ~ISceneNodePoolStrategy() = default;
};

/// Idle copies lie under an inactive node.
class DefaultPoolStrategy : public TSingleton<DefaultPoolStrategy>, public ISceneNodePoolStrategy {
public:
    void ProcessContainer(Node& container) override { container.SetActive(false); }
};

/// Idle copies stay active, on the layer that no camera draws.
class UIPoolStrategy : public TSingleton<UIPoolStrategy>, public ISceneNodePoolStrategy {
public:
    void ProcessContainer(Node& container) override { OnRecycle(container); }
    void OnAllocate(Node& object) override;
    void OnRecycle(Node& object) override;
};

/// Is told when a pool takes its node back, whether to keep it or to drop it.
class PoolObjectComponent : public Component {
    COMPONENT(PoolObjectComponent, Component)

public:
    virtual void OnReset2Cache() {}
};

class SceneNodePool final : public CountObserverAble {
public:
    /// Once. A `maxCount` below 1 is no limit. The blueprint is not owned: whoever loaded it keeps it loaded.
    void InitPool(const std::string& poolName, Node* parent, Node* blueprint, int maxCount, int initCount,
                  ISceneNodePoolStrategy* strategy = nullptr);

    /// A copy named after the pool, which stays under the pool's root until its user places it.
    /// Null at the creation limit.
    Ref<Node> Allocate();
    /// Takes the node back, or destroys it when the cache is full.
    void Recycle(Node* object);
    /// Destroys the idle copies, and with `destroySelf` the root too.
    void RemoveAllObject(bool destroySelf, bool destroyBlueprint);
    Ref<Node> CreateNewSceneNode();

    const std::string& poolName() const { return m_PoolName; }
    int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }
    int maxCacheCount() const { return m_MaxCount; }
    void SetMaxCacheCount(int count);

    /// How many copies may ever be made; 0 or less is no limit.
    int maxCreateCount = -1;

private:
    void DestroyIdleCopiesBeyond(int count);

    std::string m_PoolName;
    Ref<Node> m_Root, m_Blueprint;
    ISceneNodePoolStrategy* m_Strategy = &DefaultPoolStrategy::S();
    std::vector<Ref<Node>> m_CacheStack;
    int m_MaxCount = 10;
    int m_CreateCount = 0;
};

/// A diagnostic that samples how many objects some pools hold.
class ObjectPoolObserver : public Component {
public:
    struct Observed {
        std::string name;
        const CountObserverAble* pool;
        int count;
    };

    /// The pool must outlive the observer.
    void AddObserverObject(std::string name, const CountObserverAble& pool) {
        m_Pools.push_back({std::move(name), &pool, pool.currentCount()});
    }
    void UpdateState() {
        for (Observed& observed : m_Pools) observed.count = observed.pool->currentCount();
    }
    const std::vector<Observed>& pools() const { return m_Pools; }

private:
    std::vector<Observed> m_Pools;
};

} // namespace Brask
