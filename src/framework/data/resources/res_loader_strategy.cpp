#include "framework/data/resources/res_loader_strategy.h"

#include "engine/assets/asset_bundle.h"
#include "framework/data/resources/packaged_res.h"

namespace Brask {

void UILoaderStrategy::OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) {
    if (!res.assetBundle()) return;
    const std::vector<std::string> names = res.assetBundle()->assetNames();
    for (auto name = names.rbegin(); name != names.rend(); ++name) loader.Add2Load(*name, {}, false);
}

} // namespace Brask
