/*
 * Finds apps and their properties in one table of id and value. An app's own row has its
 * identifier as id, and its properties are rows whose id is that identifier plus a suffix such as
 * ".version". A ConfigHandler holds just the identifier and looks up a property at each call,
 * while the two lists of handlers are cached until Reset.
 */
#include "framework/data/tables/app_config_table.h"

#include "base/format.h"
#include "engine/host/application.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/runtime/core/random_helper.h"

namespace Brask {

namespace {

using ConfigHandler = TDAppConfigTable::ConfigHandler;

// An empty optional means the list is not built yet, which differs from a list that was built and
// has no apps.
TableIndex<std::optional<std::vector<ConfigHandler>>> s_ConfigHandlerList, s_ExtensionConfig;

std::string Property(const std::string& key) {
    const TDAppConfig* row = TDAppConfigTable::GetData(key);
    return row ? row->value : std::string();
}

// With the prefix "en", "app.name" is first sought as "app.name_en" and then as "app.name". Each
// miss goes through GetData and so leaves a warning in the log.
std::string PropertyInLanguage(const std::string& key) {
    const TDAppConfig* row = TDAppConfigTable::GetData(key + "_" + I18Mgr::S().langugePrefix());
    return row ? row->value : Property(key);
}

} // namespace

std::string ConfigHandler::version() const {
    return Property(Format("{0}.version", identifier));
}

std::string ConfigHandler::name() const {
    return PropertyInLanguage(Format("{0}.name", identifier));
}

std::string ConfigHandler::desc() const {
    return PropertyInLanguage(Format("{0}.desc", identifier));
}

std::string ConfigHandler::app_id() const {
    return Property(Format("{0}.app_id", identifier));
}

std::string ConfigHandler::download_url() const {
    return Property(Format("{0}.download_android", identifier));
}

std::string ConfigHandler::icon() const {
    return Property(Format("{0}.icon", identifier));
}

std::string ConfigHandler::preview_image() const {
    return Property(Format("{0}.preview_image", identifier));
}

void TDAppConfigTable::InitConfigHandlerList() {
    if (s_ConfigHandlerList) return;
    s_ConfigHandlerList.emplace();
    // The value tells an app's row from a property's row: only "Android" and "Universal" make a
    // handler.
    for (const TDAppConfig* row : dataList())
        if (row->value == "Android" || row->value == "Universal") s_ConfigHandlerList->push_back({row->id});
}

const std::vector<ConfigHandler>& TDAppConfigTable::GetConfigHandlerList() {
    InitConfigHandlerList();
    return *s_ConfigHandlerList;
}

// The pointer leads into the cached list, so it must not be used after Reset.
const ConfigHandler* TDAppConfigTable::GetConfigHandler(std::string_view bundleID) {
    for (const ConfigHandler& handler : GetConfigHandlerList())
        if (handler.identifier == bundleID) return &handler;
    return nullptr;
}

const std::vector<ConfigHandler>& TDAppConfigTable::GetExtensionConfigList() {
    if (!s_ExtensionConfig) {
        // Filters a copy, so the full list keeps this app.
        std::erase_if(s_ExtensionConfig.emplace(GetConfigHandlerList()),
                      [](const ConfigHandler& handler) { return handler.identifier == Application::IDENTIFIER; });
    }
    return *s_ExtensionConfig;
}

const ConfigHandler* TDAppConfigTable::GetRandomExtensionConfig() {
    const std::vector<ConfigHandler>& others = GetExtensionConfigList();
    // Relies on Range leaving out its upper bound: for three apps the index must be 0, 1 or 2. An
    // empty list is answered with null before any index is drawn.
    return others.empty() ? nullptr : &others[RandomHelper::Range(0, static_cast<int>(others.size()))];
}

// Both go together, since the second list is a copy made from the first and would otherwise stay
// outdated.
void TDAppConfigTable::Reset() {
    s_ConfigHandlerList.reset();
    s_ExtensionConfig.reset();
}

} // namespace Brask
