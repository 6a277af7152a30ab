#pragma once

#include "engine/scene/node.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

namespace Brask {
class ResLoader;
}

namespace Moxhaven::Game {

/// Makes the enemies' figures, and takes them away after the battle.
class EnemyLoader : public TSingleton<EnemyLoader> {
public:
    /// Null, and an error in the log, for an enemy without a row or a figure.
    Ref<Node> LoadEnemySync(int id);
    /// Empty for an enemy without a row.
    static std::string GetPrefabName(int id);
    void ReleaseAll();

private:
    std::shared_ptr<ResLoader> m_EnemyLoader;
    std::vector<Ref<Node>> m_EnemyObjList;
};

} // namespace Moxhaven::Game
