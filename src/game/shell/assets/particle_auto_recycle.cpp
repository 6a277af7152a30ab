/*
 * Adds up frame time from `StartCD` on and, once `time` is reached, recycles the node and goes
 * idle until started again.
 */
#include "game/shell/assets/particle_auto_recycle.h"

#include "engine/scene/time.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"

namespace Moxhaven::Game {

void ParticleAutoRecycle::EachFrame() {
    if (!m_Timer) return;
    *m_Timer += Time::deltaTime();
    if (*m_Timer < time) return;
    // One start gives one recycling, because later frames stop at the empty timer.
    m_Timer.reset();
    SceneNodePoolMgr::S().Recycle(&node());
}

} // namespace Moxhaven::Game
