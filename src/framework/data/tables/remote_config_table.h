// Settings that a server may replace. Every query answers its default when the key is missing.
#pragma once

#include "framework/data/tables/table.h"

namespace Brask {

struct TDRemoteConfig {
    std::string id, value;
    FIELDS(id, value)
};

struct TDRemoteConfigTable : Table<TDRemoteConfigTable, TDRemoteConfig, "remote_config", std::string> {
    static int QueryInt(std::string_view key, int defaultValue = 0);
    static float QueryFloat(std::string_view key, float defaultValue = 0);
    static std::string QueryString(std::string_view key, const std::string& defaultValue = {});
    // The items of a list stand between "#".
    static std::vector<int> QueryIntList(std::string_view key, const std::vector<int>& defaultValue = {});
    static std::vector<float> QueryFloatList(std::string_view key, const std::vector<float>& defaultValue = {});
};

} // namespace Brask
