#pragma once

#include "engine/scene/node.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/character_types.h"
#include "game/model/mgr.h"

namespace Brask {
class ResLoader;
}

namespace Moxhaven::Game {

/// Fills the pools of disciples' figures and of what hangs over their heads, and hands their objects out.
class CharacterLoader : public TSingleton<CharacterLoader>, public IAssetPreloader {
public:
    void StartPreload() override;

    /// Under the entity root. A figure that was not preloaded is loaded now; null when there is no such template.
    Ref<Node> GetCharacterGo(CharacterQuality quality, int bodyId);
    static Ref<Node> GetCharacterRewardBubble();
    static Ref<Node> GetCharacterWorkProgressBar();
    static Ref<Node> GetCharacterWorkTip();
    static Ref<Node> GetCharacterWorkRewardPop();

    /// The name of both the template and its pool: "Character_good_1".
    static std::string GetPrefabName(CharacterQuality quality, int bodyId);

private:
    void AddPool(const std::string& name, int maxCached);

    std::shared_ptr<ResLoader> m_CharacterLoader;
};

} // namespace Moxhaven::Game
