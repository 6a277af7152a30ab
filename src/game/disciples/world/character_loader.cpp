/*
 * Builds one pool for each template name and hands out nodes from it. Preloading covers the
 * figures of the disciples already owned and the four head widgets. A figure of another kind gets
 * its pool on first request, while the widget getters only allocate and so rely on the preload
 * having run.
 */
#include "game/disciples/world/character_loader.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/templates/template.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "game/model/define.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/gameplay/asset_preloader_mgr.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {
namespace {

constexpr int kCachedFigures = 5, kCachedWidgets = 10, kMadeAtOnce = 2;

} // namespace

void CharacterLoader::StartPreload() {
    // Disciples of the same quality and body share a pool, and `AddPool` returns at once for the
    // second of them.
    for (const auto& row : Clan().ownedCharacterData.characterList)
        AddPool(GetPrefabName(row->quality, row->bodyId), kCachedFigures);
    for (const std::string name : {Define::CHARACTER_TASK_REWARD_BUBBLE, Define::CHARACTER_WORK_PROGRESS_BAR,
                                   Define::CHARACTER_WORK_TIP, Define::CHARACTER_WORK_REWARD_POP})
        AddPool(name, kCachedWidgets);
    // Loading is synchronous, so every load has been tried by now. A template that could not be
    // loaded does not hold this back.
    AssetPreloaderMgr::S().OnLoadDone();
}

void CharacterLoader::AddPool(const std::string& name, int maxCached) {
    SceneNodePoolMgr& pools = SceneNodePoolMgr::S();
    if (pools.group().HasPool(name)) return;
    if (!m_CharacterLoader) m_CharacterLoader = ResLoader::Allocate("CharacterLoader");
    // A failed load adds no pool, so the next request for that name tries again.
    if (const auto loaded = m_CharacterLoader->LoadSync(name).As<Template>())
        pools.AddPool(name, &loaded->prototype(), maxCached, kMadeAtOnce);
}

Ref<Node> CharacterLoader::GetCharacterGo(CharacterQuality quality, int bodyId) {
    const std::string name = GetPrefabName(quality, bodyId);
    AddPool(name, kCachedFigures);
    const Ref<Node> figure = SceneNodePoolMgr::S().Allocate(name);
    if (figure) figure->SetParent(GameplayMgr::S().EntityRoot());
    return figure;
}

Ref<Node> CharacterLoader::GetCharacterRewardBubble() {
    return SceneNodePoolMgr::S().Allocate(Define::CHARACTER_TASK_REWARD_BUBBLE);
}

Ref<Node> CharacterLoader::GetCharacterWorkProgressBar() {
    return SceneNodePoolMgr::S().Allocate(Define::CHARACTER_WORK_PROGRESS_BAR);
}

Ref<Node> CharacterLoader::GetCharacterWorkTip() {
    return SceneNodePoolMgr::S().Allocate(Define::CHARACTER_WORK_TIP);
}

Ref<Node> CharacterLoader::GetCharacterWorkRewardPop() {
    return SceneNodePoolMgr::S().Allocate(Define::CHARACTER_WORK_REWARD_POP);
}

std::string CharacterLoader::GetPrefabName(CharacterQuality quality, int bodyId) {
    // The enumerator's own name becomes part of the template's name, so renaming one changes which
    // template is looked for.
    return Format("Character_{0}_{1}", ToLower(EnumName(quality)), bodyId);
}

} // namespace Moxhaven::Game
