/*
 * Reads settings as typed values from rows that store text. The text is converted anew at each
 * query, and a missing key also leaves a warning through GetData.
 */
#include "framework/data/tables/remote_config_table.h"

#include "framework/runtime/text/helper_parse.h"

namespace Brask {

// The default stands in for a missing row only. A row whose text is no number gives 0, even if the
// default is 5.
int TDRemoteConfigTable::QueryInt(std::string_view key, int defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2Int(row->value) : defaultValue;
}

float TDRemoteConfigTable::QueryFloat(std::string_view key, float defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2Float(row->value) : defaultValue;
}

std::string TDRemoteConfigTable::QueryString(std::string_view key, const std::string& defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? row->value : defaultValue;
}

std::vector<int> TDRemoteConfigTable::QueryIntList(std::string_view key, const std::vector<int>& defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    // "3#5#8" gives 3, 5 and 8.
    return row ? Helper::String2ListInt(row->value, "#") : defaultValue;
}

std::vector<float> TDRemoteConfigTable::QueryFloatList(std::string_view key, const std::vector<float>& defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2ListFloat(row->value, "#") : defaultValue;
}

} // namespace Brask
