// Every text that the player reads, by key, in the current language.
#pragma once

#include "base/format.h"
#include "framework/data/language/tr.h"
#include "framework/data/tables/table.h"

namespace Brask {

struct TDLanguage {
    std::string id, value;
    FIELDS(id, value)
};

/// The file has two columns, whatever their names: the key, and the text, in which "\n" is a line break.
class TDLanguageTable : public Table<TDLanguageTable, TDLanguage, "language", std::string> {
public:
    /// A missing key is logged and stands for itself; "", "-1" and "null" give the empty text.
    static std::string Get(std::string_view key);
    static std::string GetFormat(std::string_view key, const auto&... args) {
        return FillPlaces(Get(key), Args{Arg(args)...});
    }
    static std::optional<std::string> TryGet(std::string_view key);

    /// The file of the current language when there is one, else the plain one.
    static TDTableMetaData GetLanguageMetaData();
    static std::string FormatTableName(const std::string& rawName, const std::string& key) {
        return rawName + "_" + key;
    }
    static void DumppAllKey();

    /// A missing file is an empty table, and no failure.
    static void Parse(const TableBytes& fileData);

private:
    friend Table;
    static void ReadRow(TDLanguage& row, DataStreamReader& reader, const std::vector<int>& fieldIndex);
    static void CheckKeyColumn(const DataStreamReader&) {}
};

} // namespace Brask
