#include "game/shell/assets/particle_auto_recycle.h"

#include "engine/scene/time.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"

namespace Moxhaven::Game {

void ParticleAutoRecycle::EachFrame() {
    if (!m_Timer || (*m_Timer += Time::deltaTime()) < time) return;
    m_Timer.reset();
    SceneNodePoolMgr::S().Recycle(&node());
}

} // namespace Moxhaven::Game
