// The records of a bundle configuration file, and their [MS-NRBF] form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brask {

enum class eResType : std::int16_t { kAssetBundle, kABAsset, kABScene, kInternal, kNetImageRes, kHotUpdateRes };

/// One version of one bundle.
struct ABUnit {
    std::string ToString() const;
    bool operator==(const ABUnit&) const = default;

    std::string abName;
    std::vector<std::string> abDepends; ///< Stored as null when empty.
    std::string md5;
    std::int64_t buildTime = 0;
    std::int32_t fileSize = 0;
};

/// A name that can be loaded: a bundle, or an asset or a scene in one.
struct AssetData {
    bool operator==(const AssetData&) const = default;

    std::string assetName;
    std::int32_t assetBundleIndex = 0;
    eResType assetType = eResType::kAssetBundle;
};

struct SerializeData {
    /// Throws when the bytes are no object graph; gives nothing when they are some other graph.
    static std::optional<SerializeData> Decode(std::string_view bytes);
    std::string Encode() const;
    bool operator==(const SerializeData&) const = default;

    std::string m_Key;
    std::vector<ABUnit> m_ABUnitArray;
    std::vector<AssetData> m_AssetDataArray;
    std::int64_t m_BuildTime = 0;
};

} // namespace Brask
