// One bundle configuration file in memory: some bundles, and the names that can be loaded from them.
#pragma once

#include "framework/data/bundles/serialize_data.h"

#include <unordered_map>

namespace Brask {

inline constexpr const char* kDefaultAbConfigFile = "asset_bindle_config.bin";

/// The pointers that it gives are good until it is next changed.
class AssetDataPackage {
public:
    AssetDataPackage() = default;
    AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime);

    const std::string& key() const { return m_Data.m_Key; }
    std::int64_t buildTime() const { return m_Data.m_BuildTime; }
    /// Its folder below the export root; known only while building.
    const std::string& exportPath() const { return m_ExportPath; }

    /// Without regard to case.
    const AssetData* GetAssetData(const std::string& name) const;
    /// `assetName` must be in lower case.
    bool GetAssetBundleName(const std::string& assetName, int index, std::string& result) const;
    const ABUnit* GetABUnit(const std::string& assetName) const;
    const std::vector<ABUnit>& GetAllABUnit() const { return m_Data.m_ABUnitArray; }
    bool GetAssetBundleDepends(const std::string& abName, std::vector<std::string>& result) const;
    int GetAssetBundleIndex(const std::string& name) const;

    /// The first entry of a name stays.
    bool AddAssetData(const AssetData& data);
    /// The bundle's index, or -1 for an empty name.
    int AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5, int fileSize,
                           std::int64_t buildTime);
    /// Gives the bundle of that name the md5, build time and size of `version`. False when it is not here.
    bool SetABVersion(const ABUnit& version);

    void SetSerizlizeData(const SerializeData& data);
    const SerializeData& GetSerializeData() const { return m_Data; }
    /// Logs why when it fails.
    bool LoadFromFile(const std::string& path);
    void Save(const std::string& outFolder) const;
    void Dump() const;
    void Reset();

private:
    const ABUnit* UnitAt(int index) const;

    SerializeData m_Data;
    std::string m_ExportPath;
    std::unordered_map<std::string, size_t> m_AssetDataMap; ///< Each entry's position by its lower-case name.
};

} // namespace Brask
