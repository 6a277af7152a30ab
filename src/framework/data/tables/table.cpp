/*
 * Holds the steps of Table that do not depend on its template arguments: header names, the column
 * check and the log lines.
 */
#include "framework/data/tables/table.h"

#include "base/text.h"
#include "framework/runtime/core/log.h"

#include <stdexcept>

namespace Brask::TableSteps {

// "adType" becomes "AdType". An empty name throws, since substr(1) starts beyond its end.
std::string HeaderOf(std::string_view fieldName) {
    return ToUpper(fieldName.substr(0, 1)).append(fieldName.substr(1));
}

void NeedColumn(const DataStreamReader& reader, std::string_view header) {
    // Thrown while a table is being parsed, this ends the parse.
    if (!reader.HasColumn(header)) throw std::runtime_error(Format("The table has no column {0}", header));
}

void LogParsed(const std::type_info& row) {
    Log::i("Parse Success " + TypeName(row));
}

void LogRepeatedKey(const std::string& table, const std::string& key) {
    Log::e("Invaild,  " + table + " Id already exists {0}", key);
}

// The level None matches neither test, so nothing is logged.
void LogMiss(MissLog level, const std::type_info& row, const std::string& key) {
    const std::string pattern = "Can't find key {0} in " + TypeName(row);
    if (level == MissLog::Warning) Log::w(pattern, key);
    if (level == MissLog::Error) Log::e(pattern, key);
}

} // namespace Brask::TableSteps
