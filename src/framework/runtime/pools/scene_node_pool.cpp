/*
 * Lends out copies of a blueprint node and takes them back into a stack of idle ones. `InitPool`
 * prepares the root and fills the stack; `Allocate` prefers an idle copy to a new one, and
 * `Recycle` keeps or destroys what comes back. The strategy shows and hides the copies along the
 * way.
 */
#include "framework/runtime/pools/scene_node_pool.h"

#include "framework/runtime/core/defines.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/scene/helper_scene.h"

namespace Brask {

// Runs for new copies as well as reused ones, so it also takes a copy off the hidden layer that
// `OnRecycle` set.
void UIPoolStrategy::OnAllocate(Node& object) {
    Helper::SetLayerRecursively(&object, LayerDefine::LAYER_UI);
}

void UIPoolStrategy::OnRecycle(Node& object) {
    Helper::SetLayerRecursively(&object, LayerDefine::LAYER_HIDE_UI);
}

void SceneNodePool::InitPool(const std::string& poolName, Node* parent, Node* blueprint, int maxCount, int initCount,
                             ISceneNodePoolStrategy* strategy) {
    // The blueprint marks the pool as set up, so a call with a null one changes nothing and may be
    // repeated.
    if (m_Blueprint) return Log::e("Already Init SceneNodePool.");
    if (!blueprint) return;

    if (strategy) m_Strategy = strategy;
    m_PoolName = poolName;
    m_Root = Node::Create(poolName, parent);
    // The container is prepared before the first copy is made under it.
    m_Strategy->ProcessContainer(*m_Root);
    m_Blueprint = blueprint;
    m_MaxCount = maxCount;
    // Copies beyond the cache limit would be made only to be destroyed: 15 asked for with a limit
    // of 10 makes 10.
    if (maxCount > 0) initCount = std::min(initCount, maxCount);
    for (int i = 0; i < initCount; ++i) Recycle(CreateNewSceneNode());
}

Ref<Node> SceneNodePool::CreateNewSceneNode() {
    // The count never goes down, so destroyed copies still use up the creation limit. Prefilled
    // ones count too.
    if (!m_Blueprint || (maxCreateCount > 0 && m_CreateCount >= maxCreateCount)) return nullptr;
    ++m_CreateCount;
    const Ref<Node> copy = Instantiate(*m_Blueprint, m_Root);
    copy->SetName(m_PoolName);
    return copy;
}

Ref<Node> SceneNodePool::Allocate() {
    Ref<Node> object;
    // Skips idle entries that have become null. The pop runs after each look, so the entry that is
    // taken leaves the stack too.
    for (; !object && !m_CacheStack.empty(); m_CacheStack.pop_back()) object = m_CacheStack.back();
    if (!object && !m_Blueprint) Log::e("SceneNodePool Not Init With Blueprint.");
    if (!object) object = CreateNewSceneNode();
    if (object) m_Strategy->OnAllocate(*object);
    return object;
}

void SceneNodePool::Recycle(Node* object) {
    // A node that was taken back twice would be handed to two users.
    if (!object || std::ranges::count(m_CacheStack, object, &Ref<Node>::get) > 0) return;

    const bool keep = m_MaxCount <= 0 || currentCount() < m_MaxCount;
    if (keep) {
        object->SetParent(m_Root);
        m_Strategy->OnRecycle(*object);
        m_CacheStack.emplace_back(object);
    }
    // Told before the node is destroyed, while the component is still there.
    if (const auto listener = object->GetComponent<PoolObjectComponent>()) listener->OnReset2Cache();
    if (!keep) object->Destroy();
}

void SceneNodePool::RemoveAllObject(bool destroySelf, bool destroyBlueprint) {
    if (destroyBlueprint && m_Blueprint) std::exchange(m_Blueprint, nullptr)->Destroy();
    // Only idle copies are in the stack; those lent out are not in it.
    DestroyIdleCopiesBeyond(0);
    if (destroySelf && m_Root) std::exchange(m_Root, nullptr)->Destroy();
}

void SceneNodePool::SetMaxCacheCount(int count) {
    m_MaxCount = count;
    if (count > 0) DestroyIdleCopiesBeyond(count);
}

void SceneNodePool::DestroyIdleCopiesBeyond(int count) {
    // Takes from the top, so the copies returned last go first: ten idle with a count of 4 loses
    // six.
    for (; currentCount() > count; m_CacheStack.pop_back()) {
        if (m_CacheStack.back()) m_CacheStack.back()->Destroy();
    }
}

} // namespace Brask
