/*
 * Chooses a resource's kind and takes an object of it from that kind's Allocate. Create asks the
 * bundle configuration first; only a name without an entry there goes to the registered creators,
 * which match by prefix. Creators holds that list, along with the pool limits and the built-in
 * registrations.
 */
#include "framework/data/resources/res_factory.h"

#include "framework/data/bundles/asset_data_table.h"
#include "framework/data/downloads/hot_update_res.h"
#include "framework/data/resources/packaged_res.h"
#include "framework/data/resources/web_res.h"
#include "framework/runtime/core/log.h"

namespace Brask::ResFactory {
namespace {

// Pairs a prefix with the function that makes the resource; the whole name, prefix included, is
// passed on.
class ResCreatorWrap : public IResCreatorWrap {
public:
    ResCreatorWrap(std::string_view key, ResCreator creator) : m_Key(key), m_Creator(std::move(creator)) {}
    bool CheckResType(const std::string& name) const override { return name.starts_with(m_Key); }
    ResPtr CreateRes(const std::string& name) const override { return m_Creator(name); }

private:
    std::string m_Key;
    ResCreator m_Creator;
};

struct Creators : TSingleton<Creators> {
    template <class... Kinds>
    static void RegisterByPrefix() {
        (RegisterResCreate(Kinds::PREFIX_KEY, &Kinds::Allocate), ...);
    }

    void OnSingletonInit() override {
        Log::i("Init[ResFactory]");
        ObjectPool<AssetBundleRes>::S().SetMaxCacheCount(20);
        ObjectPool<AssetRes>::S().SetMaxCacheCount(40);
        ObjectPool<InternalRes>::S().SetMaxCacheCount(40);
        ObjectPool<NetImageRes>::S().SetMaxCacheCount(20);
        ObjectPool<LocalAudioRes>::S().SetMaxCacheCount(5);
        // The list is searched from its end, so of these LocalAudioRes is asked first and
        // InternalRes last.
        RegisterByPrefix<InternalRes, NetImageRes, NetTextRes, HotUpdateRes, LocalAudioRes>();
    }

    std::vector<std::shared_ptr<IResCreatorWrap>> list;
};

} // namespace

ResPtr Create(const std::string& name) {
    const auto& creators = Creators::S().list;
    if (const AssetData* entry = AssetDataTable::S().GetAssetData(name)) {
        // The range relies on the order of eResType. An entry of another type gives null, and the
        // prefixes are not tried.
        const bool isBundled = entry->assetType >= eResType::kAssetBundle && entry->assetType <= eResType::kABScene;
        return isBundled ? Create(name, entry->assetType) : nullptr;
    }
    // For example, "Resources/icon" goes to InternalRes unless a creator registered later also
    // takes it.
    for (auto wrap = creators.rbegin(); wrap != creators.rend(); ++wrap)
        if ((*wrap)->CheckResType(name)) return (*wrap)->CreateRes(name);
    Log::e("Not Find ResCreate For Res:" + name);
    return nullptr;
}

ResPtr Create(const std::string& name, eResType assetType) {
    // Text downloads and local audio have no case here and are made by prefix alone.
    switch (assetType) {
    case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
    case eResType::kABAsset: return AssetRes::Allocate(name);
    case eResType::kABScene: return SceneRes::Allocate(name);
    case eResType::kInternal: return InternalRes::Allocate(name);
    case eResType::kNetImageRes: return NetImageRes::Allocate(name);
    case eResType::kHotUpdateRes: return HotUpdateRes::Allocate(name);
    }
    Log::e("Invalid assetType :" + std::to_string(static_cast<int>(assetType)));
    return nullptr;
}

void RegisterResCreate(std::string_view key, const ResCreator& creator) {
    // An empty key would match every name and hide all creators registered before it.
    if (key.empty() || !creator) return Log::e("Register InValid Creator.");
    RegisterResCreateWarp(std::make_shared<ResCreatorWrap>(key, creator));
}

void RegisterResCreateWarp(std::shared_ptr<IResCreatorWrap> wrap) {
    if (!wrap) return Log::e("Register InValid Wrap.");
    Creators::S().list.push_back(std::move(wrap));
}

} // namespace Brask::ResFactory
