#include "framework/data/bundles/asset_data_package.h"

#include "base/text.h"
#include "framework/runtime/core/log.h"

namespace Brask {

AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime)
    : m_Data{std::move(key), {}, {}, buildTime}, m_ExportPath(std::move(exportPath)) {}

const ABUnit* AssetDataPackage::UnitAt(int index) const {
    return index >= 0 && index < std::ssize(GetAllABUnit()) ? &GetAllABUnit()[static_cast<size_t>(index)] : nullptr;
}

const AssetData* AssetDataPackage::GetAssetData(const std::string& name) const {
    const auto found = m_AssetDataMap.find(ToLower(name));
    return found == m_AssetDataMap.end() ? nullptr : &m_Data.m_AssetDataArray[found->second];
}

bool AssetDataPackage::GetAssetBundleName(const std::string& assetName, int index, std::string& result) const {
    const ABUnit* unit = m_AssetDataMap.contains(assetName) ? UnitAt(index) : nullptr;
    result = unit ? unit->abName : "";
    return unit != nullptr;
}

const ABUnit* AssetDataPackage::GetABUnit(const std::string& assetName) const {
    const AssetData* entry = GetAssetData(assetName);
    return entry ? UnitAt(entry->assetBundleIndex) : nullptr;
}

bool AssetDataPackage::GetAssetBundleDepends(const std::string& abName, std::vector<std::string>& result) const {
    const ABUnit* unit = GetABUnit(abName);
    result = unit ? unit->abDepends : std::vector<std::string>();
    return unit != nullptr;
}

int AssetDataPackage::GetAssetBundleIndex(const std::string& name) const {
    for (int index = 0; const ABUnit* unit = UnitAt(index); ++index)
        if (unit->abName == name) return index;
    Log::w("Failed Find AssetBundleIndex By Name:" + name);
    return -1;
}

bool AssetDataPackage::AddAssetData(const AssetData& data) {
    const std::string name = ToLower(data.assetName);
    if (name.ends_with(' ')) Log::e("Asset Name Is InValid:" + name);
    if (m_AssetDataMap.emplace(name, m_Data.m_AssetDataArray.size()).second) {
        m_Data.m_AssetDataArray.push_back(data);
        return true;
    }

    const auto nameOf = [](const ABUnit* unit) { return unit ? unit->abName : ""; };
    const std::string oldBundle = nameOf(GetABUnit(name));
    const std::string message = Format("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}", data.assetName,
                                       oldBundle, nameOf(UnitAt(data.assetBundleIndex)));
    if (data.assetName.ends_with("spritesdata") || Contains(oldBundle, "anim"))
        Log::w(message);
    else
        Log::e(message);
    return false;
}

int AssetDataPackage::AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5,
                                         int fileSize, std::int64_t buildTime) {
    if (name.empty()) return -1;
    if (const AssetData* known = GetAssetData(name)) return known->assetBundleIndex;
    const int index = static_cast<int>(m_Data.m_ABUnitArray.size());
    m_Data.m_ABUnitArray.push_back({name, std::move(depends), std::move(md5), buildTime, fileSize});
    AddAssetData({name, index, eResType::kAssetBundle});
    return index;
}

bool AssetDataPackage::SetABVersion(const ABUnit& version) {
    const auto unit = std::ranges::find(m_Data.m_ABUnitArray, version.abName, &ABUnit::abName);
    if (unit == m_Data.m_ABUnitArray.end()) return false;
    *unit = {unit->abName, unit->abDepends, version.md5, version.buildTime, version.fileSize};
    return true;
}

void AssetDataPackage::SetSerizlizeData(const SerializeData& data) {
    m_Data = {data.m_Key, data.m_ABUnitArray, {}, data.m_BuildTime};
    m_AssetDataMap.clear();
    for (const AssetData& entry : data.m_AssetDataArray) AddAssetData(entry);
}

void AssetDataPackage::Dump() const {
    std::string text = "#DUMP AssetDataGroup :" + key() + "\n #DUMP AssetBundleNameArray BEGIN\n";
    for (const ABUnit& unit : GetAllABUnit()) text += unit.ToString() + "\n";
    text += " #DUMP AssetBundleNameArray END\n #DUMP AssetBundleNameArray BEGIN\n";
    for (const AssetData& entry : m_Data.m_AssetDataArray) text += entry.assetName + "\n";
    Log::i(text + " #DUMP AssetBundleNameArray END\n#DUMP AssetDataGroup END");
}

void AssetDataPackage::Reset() {
    m_Data.m_ABUnitArray.clear();
    m_Data.m_AssetDataArray.clear();
    m_AssetDataMap.clear();
}

} // namespace Brask
