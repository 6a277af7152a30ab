/*
 * Loads the SDK settings once, on first use, and keeps them until the singletons are reset.
 */
#include "services/platform/startup/sdk_config.h"

#include "engine/assets/data_asset.h"
#include "engine/host/application.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/singleton.h"

namespace Brask {
namespace {

std::shared_ptr<SDKConfig> s_Instance;

std::shared_ptr<SDKConfig> LoadInstance() {
    const ResLoaderPtr loader = ResLoader::Allocate("AppConfig");
    const Asset asset = loader->LoadSync("Resources/Config/SDKConfig");
    loader->Recycle2Cache();
    // The instance is a copy of the asset's data, not the asset itself.
    if (auto config = CopyOf<SDKConfig>(asset)) return config;
    Log::e("Not Find SDK Config, Will Use Default App Config.");
    return std::make_shared<SDKConfig>();
}

} // namespace

// Gives the default settings a usable bundle ID even when no asset is found.
SDKConfig::SDKConfig() : bundleIDAndroid(Application::IDENTIFIER) {}

SDKConfig& SDKConfig::S() {
    if (!s_Instance) {
        s_Instance = LoadInstance();
        // After a reset the next `S()` loads anew, so references from before must not be kept.
        Singletons::AtReset([] { s_Instance.reset(); });
    }
    return *s_Instance;
}

void SDKConfig::InitSDKConfig() const {
    Log::i("Init[SDKConfig]");
}

} // namespace Brask
