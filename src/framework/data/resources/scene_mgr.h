// Opens scenes: templates of content/scenes, which are in a bundle, or of content/resources/Scenes, which are built in.
#pragma once

#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/mono_singleton.h"

namespace Brask {

/// `Single` first closes the scenes opened before.
enum class LoadSceneMode { Single, Additive };

class SceneMgr : public TMonoSingleton<SceneMgr> {
public:
    using Callback = Delegate<void(const std::string& sceneName, bool success)>;

    bool LoadBuildInSceneSync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadBuildInSceneAsync(const std::string& sceneName, Callback callback,
                               LoadSceneMode mode = LoadSceneMode::Single);
    /// The scene's own bundle is released once it is open; the bundles that it depends on, with the next scene.
    bool LoadABSceneFromSync(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadABSceneAsync(const std::string& sceneName, Callback callback, LoadSceneMode mode = LoadSceneMode::Single);

private:
    static std::string GetSceneAssetBundleName(const std::string& sceneName);
    static bool AddSceneAB2Loader(const std::string& sceneName, ResLoader& loader);
    bool SwitchToLoaderFor(const std::string& sceneName);
    void ReplaceLoader(ResLoaderPtr loader);
    void UnloadSceneAssetBundle(const std::string& sceneName);

    /// Logs `failure` and the reason when it cannot.
    bool Open(const std::string& sceneName, LoadSceneMode mode, bool abMode, const std::string& failure);
    Routine LoadSceneAsync(std::string sceneName, Callback callback, LoadSceneMode mode, bool abMode);

    ResLoaderPtr m_CurrentLoader;
    std::vector<Ref<Node>> m_OpenScenes;
};

} // namespace Brask
