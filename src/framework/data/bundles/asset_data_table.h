// Which bundle holds each name, and which version of each bundle the game knows. The packer fills
// one to write the configuration files; the game fills the singleton from them.
#pragma once

#include "framework/data/bundles/asset_data_package.h"
#include "framework/runtime/core/singleton.h"

#include <memory>

namespace Brask {

class AssetDataTable : public TSingleton<AssetDataTable> {
public:
    using Packages = std::vector<std::shared_ptr<AssetDataPackage>>;

    const Packages& allAssetDataPackages() const { return m_AllAssetDataPackages; }

    void Reset();
    /// Of two packages with one key the newer stays; at equal build times, the one loaded later.
    void LoadPackageFromFile(const std::string& path);
    /// Makes active every package but those of other languages.
    void SwitchLanguage(const std::string& key);

    // These ask the active packages, in the order in which they were loaded.
    const AssetData* GetAssetData(const std::string& assetName) const;
    /// Empty when there is none.
    std::string GetAssetBundleName(const std::string& assetName, int index) const;
    std::vector<std::string> GetAllDependenciesByUrl(const std::string& url) const;
    /// The bundle that holds a name; logs why, and gives an empty text, when there is none.
    std::string BundleOfAsset(const std::string& name) const;

    // These ask all packages, the last first.
    const ABUnit* GetABUnit(const std::string& name) const;
    std::vector<ABUnit> GetAllABUnit() const;
    AssetDataPackage* GetAssetDataPackage(const std::string& key) const;

    /// Enters a bundle in the package that its name belongs to, and gives its index there, or -1.
    int AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5, int fileSize,
                           std::int64_t buildTime, AssetDataPackage*& package);
    bool AddAssetData(const std::string& key, const AssetData& data);
    void Save(const std::string& outFolder) const;
    void Dump() const;

private:
    Packages m_AllAssetDataPackages, m_ActiveAssetDataPackages;
};

namespace ABUnitHelper {

/// The bundles of `newData` that `oldData` has in another, older version, and with `addNew` those that it lacks.
std::vector<ABUnit> CalculateLateList(const AssetDataTable& oldData, const AssetDataTable& newData, bool addNew);

} // namespace ABUnitHelper
} // namespace Brask
