/*
 * Fetches templates through one allocated `ResLoader` and answers with either the prototype or a
 * fresh instance of it. Instantiating is loading with a wrapped callback, so both take the same
 * checks.
 */
#include "game/shell/assets/asset_bundle_loader.h"

#include "engine/templates/template.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/log.h"

namespace Moxhaven::Game {

AssetBundleLoader::AssetBundleLoader(const std::string& name) : m_ResLoader(ResLoader::Allocate(name)) {}

void AssetBundleLoader::InstantiateAsync(const std::string& name, Callback callback) {
    LoadAssetAsync(name, [callback](Node* prototype) { callback(Instantiate(*prototype)); });
}

void AssetBundleLoader::LoadAssetAsync(const std::string& name, Callback callback) {
    const auto deliver = [this, name, callback](bool success, IRes& res) {
        // A failed load gives back the whole loader, not just this name.
        if (!success) return Release();
        const auto blueprint = res.asset().As<Template>();
        if (!blueprint) return Log::e("Asset Is Invalid SceneNode:" + name);
        callback(&blueprint->prototype());
    };
    const std::shared_ptr<ResLoader> loader = m_ResLoader;
    if (Require(loader).Add2Load(name, {this, deliver})) loader->LoadAsync();
}

void AssetBundleLoader::Release() {
    // The member is emptied before recycling, so a second call finds null and does nothing.
    if (const auto loader = std::exchange(m_ResLoader, nullptr)) loader->Recycle2Cache();
}

} // namespace Moxhaven::Game
