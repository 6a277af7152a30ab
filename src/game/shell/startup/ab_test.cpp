/*
 * Turns the configuration asset into one chosen text per parameter name, and reloads tables whose
 * chosen file differs from the one first read. On creation the manager loads a copy and adopts it,
 * which builds the maps by name and then fills `m_DataMap`. `GetValueString` and `ReloadTable`
 * both rest on that map.
 */
#include "game/shell/startup/ab_test.h"

#include "engine/assets/data_asset.h"
#include "framework/data/resources/res_loader.h"
#include "framework/data/tables/abstract_table_module.h"
#include "framework/runtime/core/log.h"
#include "game/shell/startup/game_mgr.h"
#include "game/tables/table_lists.h"

namespace Moxhaven::Game {

std::shared_ptr<ABRemoteKeyValueConfig> ABRemoteKeyValueConfig::LoadInstance() {
    const auto loader = ResLoader::Allocate("ABConfigLoader");
    const auto copy = CopyOf<ABRemoteKeyValueConfig>(loader->LoadSync("Resources/ABRemoteConfig"));
    if (!copy) Log::e("Not Find  ABRemoteConfig, Will Use Default Config.");
    // The loader goes back to its cache whether or not the asset was found.
    loader->Recycle2Cache();
    return copy;
}

void ABRemoteKeyValueConfig::InitSDKConfig() {
    Log::i("Init[ABRemoteConfig]");
    for (const RemotePair& pair : keyValuePair) keyValuesMap.emplace(EnumName(pair.key), pair);
    for (const TableRemotePair& pair : tableRemotePair) tableValuesMap.emplace(EnumName(pair.key), pair);
}

void ABTestMgr_CHS::OnSingletonInit() {
    Log::i("ABTestMgr_CHS init");
    if (const auto loaded = ABRemoteKeyValueConfig::LoadInstance()) Adopt(loaded);
}

void ABTestMgr_CHS::Adopt(std::shared_ptr<ABRemoteKeyValueConfig> loaded) {
    config = std::move(loaded);
    config->InitSDKConfig();
    const auto addAll = [this](const auto& pairs) {
        // A pair without variants gives an empty text, even if it has a default: variants {a, b}
        // with default b give b, no variants give "". `emplace` keeps the value a name already
        // has, so a plain parameter wins over a table one of the same name.
        for (const auto& [name, pair] : pairs) m_DataMap.emplace(name, pair.values.empty() ? "" : pair.defaultValue);
    };
    addAll(config->keyValuesMap);
    addAll(config->tableValuesMap);
}

std::string ABTestMgr_CHS::GetValueString(const std::string& key) const {
    if (m_DataMap.contains(key)) return m_DataMap.at(key);
    Log::i("not contain this key: " + key);
    return {};
}

Routine ABTestMgr_CHS::CheckABRemoteInit(OnLoadFinish onLoadFinish) {
    onLoadFinish(true);
    co_await NextFrame();
}

void ABTestMgr_CHS::ReloadTable(OnLoadFinish onLoadFinish) const {
    if (!config) return onLoadFinish(false);
    std::vector<TDTableMetaData> switched;
    for (const auto& [name, pair] : config->tableValuesMap) {
        const std::string file = GetValueString(name);
        const std::optional<TDTableMetaData> table = FindGameTable(pair.tableClassName);
        // The first variant is what the table already holds. With variants {a, b}, choosing b
        // queues a reload and choosing a does not; a class name that finds no table is passed
        // over.
        if (table && !pair.values.empty() && file != pair.values.front()) switched.push_back({table->onParse, file});
    }
    if (switched.empty()) return onLoadFinish(true);
    GameMgr::S().GetCom<AbstractTableModule>()->ReloadTable(
        switched, [onLoadFinish = std::move(onLoadFinish)] { onLoadFinish(true); });
}

void ABTestModule::OnComAwake() {
    actor()->StartRoutine(ABTestMgr_CHS::S().CheckABRemoteInit({this, &ABTestModule::OnABLoadFinish}));
}

void ABTestModule::OnABLoadFinish(bool success) {
    // Set on failure as well: it says that loading has ended, not how.
    m_IsABLoadFinish = true;
    Log::i("AB test module load finish : {0}", success);
}

} // namespace Moxhaven::Game
