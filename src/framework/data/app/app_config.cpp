/*
 * Loads the settings asset, falls back to the default one, and shares a private copy through a
 * singleton.
 */
#include "framework/data/app/app_config.h"

#include "base/ref.h"
#include "engine/assets/data_asset.h"
#include "framework/data/files/project_path_config.h"
#include "framework/data/resources/res_loader.h"

namespace Brask {
namespace {

struct Loaded : TSingleton<Loaded> {
    std::shared_ptr<AppConfig> instance;
};

} // namespace

AppConfig& AppConfig::S() {
    // A failed load leaves the instance null, so the next call tries again before `Require`
    // throws.
    return Require(Loaded::S().instance ? Loaded::S().instance : LoadInstance());
}

std::shared_ptr<AppConfig> AppConfig::LoadInstance() {
    const ResLoaderPtr loader = ResLoader::Allocate("AppConfig");
    auto config = CopyOf<AppConfig>(loader->LoadSync(ProjectPathConfig::S().appConfigPath()));
    if (!config) {
        Log::w("Not Find App Config, Will Use Default App Config.");
        loader->ReleaseAllRes();
        config = CopyOf<AppConfig>(loader->LoadSync(ProjectPathConfig::DEFAULT_APP_CONFIG_PATH));
    }
    if (!config) Log::e("Not Find Default App Config File!");
    loader->Recycle2Cache();
    // A reload replaces the shared copy, so a reference taken from `S()` earlier does not see the
    // new settings.
    return Loaded::S().instance = config;
}

void AppConfig::InitAppConfig() const {
    Log::i("Init[AppConfig]");
    Log::SetLevel(logLevel);
}

} // namespace Brask
