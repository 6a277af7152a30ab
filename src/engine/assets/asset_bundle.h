// A file of assets. Opening one reads only its index; an asset is made when it is first asked for, and everyone who
// asks while it lives gets the same one. Main thread only.
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/bundle_format.h"

#include <functional>
#include <map>

class AssetBundle {
public:
    using Reader = std::function<std::string(size_t offset, size_t size)>;

    /// Throws when `read` does not give a bundle.
    explicit AssetBundle(Reader read);

    const std::vector<BundleFormat::IndexEntry>& index() const { return m_Index; }
    /// The names that `LoadAsset` takes.
    std::vector<std::string> assetNames() const;

    /// By name, without regard to case, whatever its kind. The bundle holds on to it until `UnloadAssets`.
    Asset LoadAsset(const std::string& name);
    void UnloadAssets() { m_Held.clear(); }

    /// Empty when there is none, or when it is damaged, which is logged.
    Asset Load(AssetKind kind, const std::string& name);
    std::string BytesOf(const BundleFormat::IndexEntry& entry) const { return m_Read(entry.offset, entry.size); }

private:
    struct Slot {
        size_t position;
        std::weak_ptr<const void> object;
        const std::type_info* type = nullptr;
    };

    Asset Make(const BundleFormat::IndexEntry& entry);
    Asset MakeTexture(const BundleFormat::IndexEntry& entry) const;
    Asset MakeSprite(const BundleFormat::IndexEntry& entry);

    Reader m_Read;
    std::vector<BundleFormat::IndexEntry> m_Index;
    std::map<std::pair<AssetKind, std::string>, Slot> m_Slots; ///< By kind and lower-case name.
    std::map<std::string, Asset> m_Held;
    /// Atlas pages are too dear to decode twice, and copies of a template go on pointing at its prototype.
    std::vector<Asset> m_Permanent;
};
