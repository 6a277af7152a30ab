/*
 * Indexes the scene's raw-material nodes by kind and drives them: OnInit finds and starts them,
 * and OnUpdate refreshes the indexed ones whenever more than a second of frame time has added up.
 */
#include "game/facilities/gathering/raw_mat_collect_system.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/facilities/gathering/raw_mat_item.h"

namespace Moxhaven::Game {

namespace {

constexpr float kRefreshInterval = 1;

} // namespace

void RawMatCollectSystem::OnInit() {
    for (const Ref<RawMatItem>& item : Scene::FindComponents<RawMatItem>()) {
        // emplace keeps the first node of a kind and ignores later ones.
        m_RawMatItemDic.emplace(item->collectedObjType, item);
        item->OnInit();
    }
}

void RawMatCollectSystem::OnUpdate() {
    m_RefreshTime += Time::deltaTime();
    if (m_RefreshTime <= kRefreshInterval) return;
    // Starting again from zero means that one long frame causes a single refresh, not several.
    m_RefreshTime = 0;
    for (const auto& [kind, item] : m_RawMatItemDic) item->Refresh();
}

Ref<RawMatItem> RawMatCollectSystem::GetRawMatItem(CollectedObjType collectedObjType) const {
    const auto found = m_RawMatItemDic.find(collectedObjType);
    return found == m_RawMatItemDic.end() ? nullptr : found->second;
}

} // namespace Moxhaven::Game
