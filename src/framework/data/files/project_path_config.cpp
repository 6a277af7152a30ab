/*
 * Loads the path settings from a built-in asset on first use and shares them, and turns bundle
 * names into paths and back. The instance lives until Reset drops it, so a reference taken from S
 * must not be used after a Reset. Bundle paths are the downloaded or shipped root, then
 * m_ABRelativePath, then the name.
 */
#include "framework/data/files/project_path_config.h"

#include "base/ref.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/package.h"
#include "framework/data/files/file_path.h"
#include "framework/runtime/core/log.h"

#include <mutex>

namespace Brask {
namespace {

std::mutex s_Lock; // The table reader asks from its worker thread.
std::shared_ptr<ProjectPathConfig> s_Instance;

} // namespace

const ProjectPathConfig& ProjectPathConfig::S() {
    const std::scoped_lock lock(s_Lock);
    // A load that fails leaves s_Instance null, so the next call tries again.
    if (!s_Instance) s_Instance = LoadInstance();
    return Require(s_Instance);
}

void ProjectPathConfig::Reset() {
    const std::scoped_lock lock(s_Lock);
    s_Instance = nullptr;
}

std::shared_ptr<ProjectPathConfig> ProjectPathConfig::LoadInstance() {
    Asset asset = Assets::BuiltIn(ResourcesPath2Path(PROJECT_CONFIG_PATH));
    if (!asset) {
        Log::w("Not Find Project Config File, Try Load Default Config.");
        asset = Assets::BuiltIn(ResourcesPath2Path(DEFAULT_PROJECT_CONFIG_PATH));
    }
    if (!asset) Log::e("Not Find Default Project Config File!");
    return CopyOf<ProjectPathConfig>(asset);
}

std::string ProjectPathConfig::ResourcesPath2Path(const std::string& path) {
    // Cuts ten characters without looking at them: "Resources/Config/AppConfig" gives
    // "Config/AppConfig". A shorter text makes substr throw std::out_of_range.
    return path.substr(std::string_view("Resources/").size());
}

std::string ProjectPathConfig::projectToolsFolder() const {
    // Joined directly, so the configured folder has to start with a slash, as its default does.
    return Assets::package()->path() + m_ProjectToolsFolder;
}

std::string ProjectPathConfig::absExportRootFolder() const {
    return FilePath::streamingAssetsPath() + m_ABRelativePath;
}

std::string ProjectPathConfig::AssetBundleName2Url(const std::string& name) const {
    return FilePath::GetResPathInPersistentOrStream(m_ABRelativePath + name);
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(const std::string& name) const {
    return FilePath::persistentDataPath4Res() + m_ABRelativePath + name;
}

std::string ProjectPathConfig::AssetBundleUrl2Name(const std::string& url) const {
    // Only the shipped root is cut out; a URL without it comes back unchanged.
    return ReplaceAll(url, absExportRootFolder(), "");
}

} // namespace Brask
