/*
 * Loads bundles, the assets and scenes inside them, and built-in assets. An asset or scene names
 * its bundle as its one dependency and finds it through ResMgr, so the bundle has to be loaded
 * first. Each successful load ends in kReady, which tells the listeners.
 */
#include "framework/data/resources/packaged_res.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "framework/data/bundles/asset_data_table.h"
#include "framework/data/files/project_path_config.h"
#include "framework/data/resources/res_mgr.h"
#include "framework/runtime/core/log.h"

namespace Brask {

std::shared_ptr<AssetBundleRes> AssetBundleRes::Allocate(const std::string& name) {
    const auto res = FromPool<AssetBundleRes>(name);
    res->m_DependResList = AssetDataTable::S().GetAllDependenciesByUrl(name);
    return res;
}

bool AssetBundleRes::LoadSync() {
    // False means that nothing was newly loaded, so ResLoader does not call its strategy for it.
    if (isReady()) return false;
    m_Bundle = Assets::OpenBundle(ProjectPathConfig::S().AssetBundleName2Url(name()));
    // Set afresh for each load, or a flag left by an earlier UnloadImage(false) would carry over.
    m_UnloadFlag = true;
    if (!m_Bundle) {
        Log::e("Failed Load AssetBundle:" + name());
        OnResLoadFaild();
        return false;
    }
    m_Asset = m_Bundle;
    // Paired with the decrement in OnReleaseRes, which runs only for a ready resource.
    ++s_ActiveCount;
    SetResState(eResState::kReady);
    return true;
}

bool AssetBundleRes::UnloadImage(bool flag) {
    // Only notes the choice; the unloading happens in OnReleaseRes, once the resource is released.
    // The result is true even without a loaded bundle, since it tells the kind and not success.
    if (m_Bundle) m_UnloadFlag = flag;
    return true;
}

void AssetBundleRes::OnReleaseRes() {
    if (m_UnloadFlag) m_Bundle->UnloadAssets();
    m_Bundle = nullptr;
    m_Asset = {};
    --s_ActiveCount;
}

std::shared_ptr<AssetRes> AssetRes::Allocate(const std::string& name) {
    const auto res = FromPool<AssetRes>(name);
    res->m_AssetBundleName = AssetDataTable::S().BundleOfAsset(name);
    return res;
}

std::vector<std::string> AssetRes::GetDependResList() const {
    if (m_AssetBundleName.empty()) return {};
    return {m_AssetBundleName};
}

std::shared_ptr<AssetBundle> AssetRes::FindBundle() const {
    if (m_AssetBundleName.empty()) return nullptr;
    const auto res = std::dynamic_pointer_cast<AssetBundleRes>(ResMgr::S().GetRes(m_AssetBundleName, false));
    if (res && res->assetBundle()) return res->assetBundle();
    Log::e("Failed to Load Asset, Not Find AssetBundleImage:" + m_AssetBundleName);
    return nullptr;
}

bool AssetRes::LoadSync() {
    // Without a bundle this returns with the state unchanged and no listener told, which is why
    // CompleteRequest checks for the bundle itself.
    const auto bundle = isReady() ? nullptr : FindBundle();
    if (!bundle) return false;
    m_Asset = bundle->LoadAsset(name());
    if (!m_Asset) {
        Log::e("Failed Load Asset:" + name());
        OnResLoadFaild();
        return false;
    }
    SetResState(eResState::kReady);
    return true;
}

void AssetRes::CompleteRequest() {
    // Failing here ends the load; otherwise the resource would stay in kLoading and its listeners
    // would wait on.
    if (FindBundle())
        LoadSync();
    else
        OnResLoadFaild();
}

std::shared_ptr<SceneRes> SceneRes::Allocate(const std::string& name) {
    const auto res = FromPool<SceneRes>(name);
    res->m_AssetBundleName = AssetDataTable::S().BundleOfAsset(name);
    return res;
}

bool SceneRes::LoadSync() {
    // Without its bundle the scene stays waiting, which ResLoader::StartNext takes as a failed
    // load.
    if (!CheckLoadAble() || !FindBundle()) return false;
    SetResState(eResState::kReady);
    return true;
}

bool InternalRes::LoadSync() {
    if (isReady()) return false;
    const std::string path = ProjectPathConfig::ResourcesPath2Path(name());
    m_Asset = Assets::BuiltIn(path);
    if (!m_Asset) {
        Log::e("Failed to Load Asset From Resources:" + path);
        OnResLoadFaild();
        return false;
    }
    SetResState(eResState::kReady);
    return true;
}

} // namespace Brask
