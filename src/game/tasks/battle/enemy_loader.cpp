/*
 * Builds enemy figures from the prefabs named in the enemy table, and keeps a reference to each so
 * that one call can destroy them all after the battle.
 */
#include "game/tasks/battle/enemy_loader.h"

#include "engine/templates/template.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/log.h"
#include "game/tables/battle_tables.h"

namespace Moxhaven::Game {

Ref<Node> EnemyLoader::LoadEnemySync(int id) {
    // Allocated on first use and kept after a release, so the next battle loads through the same
    // one.
    if (!m_EnemyLoader) m_EnemyLoader = ResLoader::Allocate("EnemyLoader");
    const std::string name = GetPrefabName(id);
    const auto figure = name.empty() ? nullptr : m_EnemyLoader->LoadSync(name).As<Template>();
    if (!figure) {
        Log::e("Enemy {0} has no figure", id);
        return nullptr;
    }
    return m_EnemyObjList.emplace_back(figure->Instantiate());
}

std::string EnemyLoader::GetPrefabName(int id) {
    const EnemyInfo* enemy = TDEnemyConfigTable::GetEnemyInfo(id);
    return enemy ? enemy->prefabName : std::string();
}

void EnemyLoader::ReleaseAll() {
    if (m_EnemyLoader) m_EnemyLoader->ReleaseAllRes();
    // The list is emptied as it is taken over, so a second release finds nothing left to destroy.
    for (const Ref<Node>& enemy : std::exchange(m_EnemyObjList, {}))
        if (enemy) enemy->Destroy();
}

} // namespace Moxhaven::Game
