#pragma once

#include "base/enum_names.h"
#include "framework/runtime/actors/com.h"
#include "framework/runtime/core/mono_singleton.h"
#include "game/model/game_namespace.h"

#include <map>

// Named values for trying variants of the game. Each takes the default of content/resources/ABRemoteConfig.asset.

namespace Moxhaven::Game {

NAMED_ENUM(RemoteConfigKey, special_event = 20)

struct RemotePair {
    RemoteConfigKey key = RemoteConfigKey::special_event;
    std::string defaultValue; ///< It counts only while there are variants.
    std::vector<std::string> values;
    FIELDS(key, defaultValue, values)
};

/// A parameter whose value is the file of a table. The table is read from the first variant at the start.
struct TableRemotePair : RemotePair {
    std::string tableClassName;
    FIELDS_AFTER(RemotePair, tableClassName)
};

struct ABRemoteKeyValueConfig {
    /// A copy of the asset; null when there is none.
    static std::shared_ptr<ABRemoteKeyValueConfig> LoadInstance();
    /// Builds the maps. Of two parameters with one name, the first stands.
    void InitSDKConfig();

    std::vector<RemotePair> keyValuePair;
    std::vector<TableRemotePair> tableRemotePair;
    std::map<std::string, RemotePair> keyValuesMap;
    std::map<std::string, TableRemotePair> tableValuesMap;
    FIELDS(keyValuePair, tableRemotePair)
};

class ABTestMgr_CHS : public TMonoSingleton<ABTestMgr_CHS> {
    COMPONENT(ABTestMgr_CHS, TMonoSingleton<ABTestMgr_CHS>)

public:
    using OnLoadFinish = Delegate<void(bool)>;

    void OnSingletonInit() override;
    /// Takes the values of that configuration for the names that have none yet.
    void Adopt(std::shared_ptr<ABRemoteKeyValueConfig> loaded);

    /// Empty for an unknown name.
    std::string GetValueString(const std::string& key) const;
    /// Nothing is fetched, so it reports success at once.
    static Routine CheckABRemoteInit(OnLoadFinish onLoadFinish);
    /// Reads again each table whose switch names another file than the one it was read from.
    void ReloadTable(OnLoadFinish onLoadFinish) const;

private:
    std::shared_ptr<ABRemoteKeyValueConfig> config;
    std::map<std::string, std::string> m_DataMap;
};

class ABTestModule : public AbstractModule {
public:
    bool isABLoadFinish() const { return m_IsABLoadFinish; }

private:
    void OnComAwake() override;
    void OnABLoadFinish(bool success);

    bool m_IsABLoadFinish = false;
};

} // namespace Moxhaven::Game
