#include "framework/data/bundles/asset_data_table.h"

#include "base/text.h"
#include "base/wall_clock.h"
#include "framework/runtime/core/log.h"

#include <algorithm>

namespace Brask {
namespace {

struct PackagePlace {
    std::string key, path;
};

/// Each sub-folder of a special folder is a package of its own: "i18res/cn/ui" is in "i18res/[cn]".
bool SpecialFolderProcess(const std::string& name, std::string_view folder, PackagePlace& place) {
    const size_t found = name.find(folder);
    if (found == std::string::npos) return false;
    const size_t start = std::min(found + folder.size() + 1, name.size());
    const std::string parent = name.substr(0, start), child = name.substr(start, name.find('/', start) - start);
    if (!child.empty()) place = {parent + "[" + child + "]", parent + child};
    return true;
}

PackagePlace GetPackageKeyFromABName(const std::string& name) {
    const std::string first = name.substr(0, name.find('/'));
    PackagePlace place{first, first};
    if (first != name && !SpecialFolderProcess(name, "i18res", place)) SpecialFolderProcess(name, "subres", place);
    return place;
}

} // namespace

void AssetDataTable::Reset() {
    for (const auto& package : m_AllAssetDataPackages) package->Reset();
    m_AllAssetDataPackages.clear();
    m_ActiveAssetDataPackages.clear();
}

void AssetDataTable::SwitchLanguage(const std::string& key) {
    m_ActiveAssetDataPackages = m_AllAssetDataPackages;
    std::erase_if(m_ActiveAssetDataPackages, [&](const auto& package) {
        return Contains(package->key(), "i18res") && package->key().find("[" + key + "]") == std::string::npos;
    });
    Log::i("AssetDataTable Switch 2 Language:" + key);
}

const AssetData* AssetDataTable::GetAssetData(const std::string& assetName) const {
    for (const auto& package : m_ActiveAssetDataPackages)
        if (const AssetData* entry = package->GetAssetData(assetName)) return entry;
    return nullptr;
}

std::string AssetDataTable::GetAssetBundleName(const std::string& assetName, int index) const {
    std::string name;
    for (const auto& package : m_ActiveAssetDataPackages)
        if (package->GetAssetBundleName(assetName, index, name)) return name;
    Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
    return {};
}

std::string AssetDataTable::BundleOfAsset(const std::string& name) const {
    const AssetData* entry = GetAssetData(name);
    if (!entry) {
        Log::e("Not Find AssetData For Asset:" + name);
        return {};
    }
    std::string bundle = GetAssetBundleName(entry->assetName, entry->assetBundleIndex);
    if (bundle.empty()) Log::e("Not Find AssetBundle In Config:" + std::to_string(entry->assetBundleIndex));
    return bundle;
}

const ABUnit* AssetDataTable::GetABUnit(const std::string& name) const {
    for (auto package = m_AllAssetDataPackages.rbegin(); package != m_AllAssetDataPackages.rend(); ++package)
        if (const ABUnit* unit = (*package)->GetABUnit(name)) return unit;
    return nullptr;
}

std::vector<ABUnit> AssetDataTable::GetAllABUnit() const {
    std::vector<ABUnit> units;
    for (const auto& package : m_AllAssetDataPackages)
        units.insert(units.begin(), package->GetAllABUnit().begin(), package->GetAllABUnit().end());
    return units;
}

AssetDataPackage* AssetDataTable::GetAssetDataPackage(const std::string& key) const {
    for (const auto& package : m_AllAssetDataPackages)
        if (package->key() == key) return package.get();
    return nullptr;
}

int AssetDataTable::AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5,
                                       int fileSize, std::int64_t buildTime, AssetDataPackage*& package) {
    package = nullptr;
    const auto [key, path] = GetPackageKeyFromABName(name);
    if (key.empty()) return -1;
    if (!GetAssetDataPackage(key)) {
        m_AllAssetDataPackages.push_back(std::make_shared<AssetDataPackage>(key, path, WallClock::Now().ticks()));
        Log::i("#Create Config Group:" + key);
    }
    package = GetAssetDataPackage(key);
    return package->AddAssetBundleName(name, std::move(depends), std::move(md5), fileSize, buildTime);
}

bool AssetDataTable::AddAssetData(const std::string& key, const AssetData& data) {
    if (AssetDataPackage* package = GetAssetDataPackage(key)) return package->AddAssetData(data);
    Log::e("Not Find Group:" + key);
    return false;
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (const auto& package : m_AllAssetDataPackages) package->Dump();
    Log::i("#DUMP AssetDataTable END");
}

std::vector<ABUnit> ABUnitHelper::CalculateLateList(const AssetDataTable& oldData, const AssetDataTable& newData,
                                                    bool addNew) {
    std::vector<ABUnit> late = newData.GetAllABUnit();
    std::reverse(late.begin(), late.end());
    std::erase_if(late, [&](const ABUnit& unit) {
        const ABUnit* old = oldData.GetABUnit(unit.abName);
        return old ? old->md5 == unit.md5 || old->buildTime >= unit.buildTime : !addNew;
    });
    return late;
}

} // namespace Brask
