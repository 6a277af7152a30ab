/*
 * Starts a preloader when it is first added and lists it once, so that the number of finished
 * loads can be compared with the list's length.
 */
#include "game/shell/gameplay/asset_preloader_mgr.h"

#include "framework/runtime/core/log.h"
#include "game/disciples/world/character_loader.h"

namespace Moxhaven::Game {

void AssetPreloaderMgr::Init() {
    Log::i("Asset preloader start........");
    AddAssetPreloader(&CharacterLoader::S());
}

void AssetPreloaderMgr::AddAssetPreloader(IAssetPreloader* p) {
    if (std::ranges::count(m_AssetPreloaderList, p) > 0) return;
    Require(p).StartPreload();
    m_AssetPreloaderList.push_back(p);
}

} // namespace Moxhaven::Game
