#include "framework/data/resources/scene_mgr.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "framework/data/bundles/asset_data_table.h"
#include "framework/data/resources/res_mgr.h"
#include "framework/runtime/core/log.h"

namespace Brask {

std::string SceneMgr::GetSceneAssetBundleName(const std::string& sceneName) {
    return AssetDataTable::S().BundleOfAsset(sceneName);
}

bool SceneMgr::AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader) {
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    if (!bundle.empty()) loader.Add2Load(bundle);
    return !bundle.empty();
}

void SceneMgr::ReplaceLoader(ResLoaderPtr loader) {
    if (const ResLoaderPtr old = std::exchange(m_CurrentLoader, std::move(loader))) old->Recycle2Cache();
}

bool SceneMgr::SwitchToLoaderFor(const std::string& sceneName) {
    const ResLoaderPtr loader = ResLoader::Allocate("SceneMgr");
    const bool isKnown = AddSceneAB2Loader(sceneName, *loader);
    if (isKnown)
        ReplaceLoader(loader);
    else
        loader->Recycle2Cache();
    return isKnown;
}

void SceneMgr::UnloadSceneAssetBundle(const std::string& sceneName) {
    if (m_CurrentLoader) m_CurrentLoader->ReleaseRes(GetSceneAssetBundleName(sceneName));
}

bool SceneMgr::Open(const std::string& sceneName, LoadSceneMode mode, bool abMode, const std::string& failure) {
    bool opened = false;
    try {
        const Asset asset = abMode ? Require(ResMgr::S().GetAsset<AssetBundle>(GetSceneAssetBundleName(sceneName)))
                                         .Load(AssetKind::Scene, sceneName)
                                   : Assets::BuiltIn("Scenes/" + sceneName);
        const auto scene = asset.As<Template>();
        if (!scene) throw std::runtime_error("there is no such scene");
        if (mode == LoadSceneMode::Single) {
            for (const Ref<Node>& root : std::exchange(m_OpenScenes, {}))
                if (root) root->Destroy();
        }
        m_OpenScenes.push_back(scene->Instantiate());
        opened = true;
    } catch (const std::exception& exception) {
        Log::e(failure + sceneName);
        Log::e(exception);
    }
    if (abMode) UnloadSceneAssetBundle(sceneName);
    return opened;
}

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, LoadSceneMode mode) {
    ReplaceLoader(nullptr);
    return Open(sceneName, mode, false, "SceneManager LoadBuildInSceneSysn Failed! SceneName:");
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, Callback callback, LoadSceneMode mode) {
    ReplaceLoader(nullptr);
    StartRoutine(LoadSceneAsync(sceneName, std::move(callback), mode, false));
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, LoadSceneMode mode) {
    if (!SwitchToLoaderFor(sceneName)) return false;
    m_CurrentLoader->LoadSync();
    return Open(sceneName, mode, true, "SceneManager LoadABSceneFromSync Failed! SceneName:");
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, Callback callback, LoadSceneMode mode) {
    if (!SwitchToLoaderFor(sceneName)) return callback(sceneName, false);
    m_CurrentLoader->LoadAsync({this, [this, sceneName, callback = std::move(callback), mode] {
                                    StartRoutine(LoadSceneAsync(sceneName, callback, mode, true));
                                }});
}

Routine SceneMgr::LoadSceneAsync(std::string sceneName, Callback callback, LoadSceneMode mode, bool abMode) {
    co_await NextFrame();
    const char* failure = abMode ? "SceneManager LoadABSceneAsync Not Done! SceneName:"
                                 : "SceneManager LoadBuindInSceneAsync Not Done! SceneName:";
    callback(sceneName, Open(sceneName, mode, abMode, failure));
}

} // namespace Brask
