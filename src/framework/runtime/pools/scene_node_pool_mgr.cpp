/*
 * Keeps pools in a map by name and passes each request for a node, and each return of one, to the
 * pool of that name. Pools that a group builds itself take its parent and strategy, while a pool
 * handed in ready-made is entered as it is. Allocating from or recycling to an unknown name is
 * logged and changes no pool.
 */
#include "framework/runtime/pools/scene_node_pool_mgr.h"

#include "framework/runtime/core/log.h"

namespace Brask {

std::shared_ptr<SceneNodePool> SceneNodePoolGroup::Find(const std::string& poolName) const {
    const auto found = m_PoolMap.find(poolName);
    return found == m_PoolMap.end() ? nullptr : found->second;
}

void SceneNodePoolGroup::AddPool(const std::string& poolName, Node* blueprint, int maxCount, int initCount) {
    if (HasPool(poolName)) return Log::w("Already Init SceneNodePool:" + poolName);
    const auto pool = m_PoolMap[poolName] = std::make_shared<SceneNodePool>();
    pool->InitPool(poolName, m_Parent, blueprint, maxCount, initCount, m_Strategy);
}

void SceneNodePoolGroup::AddPool(std::shared_ptr<SceneNodePool> pool) {
    // `emplace` leaves an existing entry untouched, so a second pool of the same name is not
    // entered.
    if (!m_PoolMap.emplace(Require(pool).poolName(), pool).second)
        Log::e("Already Init SceneNodePool:" + pool->poolName());
}

void SceneNodePoolGroup::RemovePool(const std::string& poolName, bool destroyBlueprint) {
    // The entry leaves the map before its pool is emptied, so the name is already free by then. An
    // unknown name yields an empty handle, and nothing happens.
    if (const auto removed = m_PoolMap.extract(poolName)) removed.mapped()->RemoveAllObject(true, destroyBlueprint);
}

void SceneNodePoolGroup::RemoveAllPool(bool destroyBlueprint) {
    // The member is emptied first and the loop walks the old map, so a pool added meanwhile cannot
    // disturb the iteration.
    for (const auto& [name, pool] : std::exchange(m_PoolMap, {})) pool->RemoveAllObject(true, destroyBlueprint);
}

Ref<Node> SceneNodePoolGroup::Allocate(const std::string& poolName) {
    if (const auto pool = Find(poolName)) return pool->Allocate();
    Log::e("Allocate Not Find Pool:" + poolName);
    return nullptr;
}

void SceneNodePoolGroup::Recycle(const std::string& poolName, Node* object) {
    if (const auto pool = Find(poolName)) return pool->Recycle(object);
    Log::e("Recycle Not Find Pool:" + poolName);
}

void SceneNodePoolGroup::Recycle(Node* object) {
    // The node's current name picks the pool, so a node renamed while in use does not find its way
    // back.
    if (object) Recycle(object->name(), object);
}

std::shared_ptr<SceneNodePoolGroup> SceneNodePoolMgr::CreatePoolGroup(ISceneNodePoolStrategy* strategy) {
    return std::make_shared<SceneNodePoolGroup>(&node(), strategy);
}

std::shared_ptr<SceneNodePool> SceneNodePoolMgr::CreatePool(const std::string& poolName, Node* blueprint, int maxCount,
                                                            int initCount, ISceneNodePoolStrategy* strategy) {
    const auto pool = std::make_shared<SceneNodePool>();
    pool->InitPool(poolName, &node(), blueprint, maxCount, initCount, strategy);
    return pool;
}

} // namespace Brask
