// The members of the bundle configuration that need the game's files and paths. The packer links the rest without them.
#include "base/files.h"
#include "framework/data/bundles/asset_data_table.h"
#include "framework/data/files/file_mgr.h"
#include "framework/data/files/project_path_config.h"
#include "framework/runtime/core/log.h"

namespace Brask {

bool AssetDataPackage::LoadFromFile(const std::string& path) {
    std::optional<SerializeData> data;
    try {
        data = SerializeData::Decode(FileMgr::S().OpenReadStream(path).value());
    } catch (const std::exception&) {
        Log::e("Failed Deserialize AssetDataTable:" + path);
        return false;
    }
    if (data)
        SetSerizlizeData(*data);
    else
        Log::e("Failed Load AssetDataTable:" + path);
    return data.has_value();
}

void AssetDataPackage::Save(const std::string& outFolder) const {
    const std::string path = outFolder + m_ExportPath + "/" + ProjectPathConfig::S().abConfigfileName();
    try {
        Files::WriteSafely(path, m_Data.Encode());
        Log::i("Success Save AssetDataTable:" + path);
    } catch (const std::exception&) {
        Log::e("Failed Save AssetDataTable:" + path);
    }
}

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
    const auto package = std::make_shared<AssetDataPackage>();
    if (path.empty() || !package->LoadFromFile(path)) return;
    const AssetDataPackage* old = GetAssetDataPackage(package->key());
    if (old && old->buildTime() > package->buildTime()) return;
    std::erase_if(m_AllAssetDataPackages, [&](const auto& other) { return other.get() == old; });
    m_AllAssetDataPackages.push_back(package);
}

std::vector<std::string> AssetDataTable::GetAllDependenciesByUrl(const std::string& url) const {
    const std::string name = ProjectPathConfig::S().AssetBundleUrl2Name(url);
    std::vector<std::string> depends;
    for (const auto& package : m_ActiveAssetDataPackages)
        if (package->GetAssetBundleDepends(name, depends)) break;
    return depends;
}

void AssetDataTable::Save(const std::string& outFolder) const {
    for (const auto& package : m_AllAssetDataPackages) package->Save(outFolder);
}

} // namespace Brask
