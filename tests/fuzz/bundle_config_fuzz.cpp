// A downloaded bundle configuration: any bytes are either refused, or read into a package that can be asked anything.
#include "framework/data/bundles/asset_data_package.h"

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::optional<Brask::SerializeData> data;
    try {
        data = Brask::SerializeData::Decode({reinterpret_cast<const char*>(bytes), size});
    } catch (const std::runtime_error&) {
    }
    if (!data) return 0;
    if (Brask::SerializeData::Decode(data->Encode()) != data) std::abort();

    Brask::AssetDataPackage package;
    package.SetSerizlizeData(*data);
    std::vector<std::string> depends;
    for (const Brask::AssetData& entry : data->m_AssetDataArray)
        package.GetAssetBundleDepends(entry.assetName, depends);
    return 0;
}
