/*
 * Serves texts by key from a table whose file depends on the language prefix. GetLanguageMetaData
 * chooses the file, Parse fills the rows through ReadRow, and Get and TryGet look them up.
 */
#include "framework/data/language/language_table.h"

#include "base/text.h"
#include "framework/data/files/file_mgr.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/text/helper_parse.h"

namespace Brask {

std::string TDLanguageTable::Get(std::string_view key) {
    if (!Helper::IsConfigStringValid(key)) return {};
    const TDLanguage* row = GetData(key);
    return row ? row->value : std::string(key);
}

// Unlike Get, this lets the caller tell a missing key from a text.
std::optional<std::string> TDLanguageTable::TryGet(std::string_view key) {
    const TDLanguage* row = Find(key);
    return row ? std::optional(row->value) : std::nullopt;
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    TDTableMetaData table = metaData();
    // "language" and "en" make "language_en", which is used only if that file exists.
    const std::string name = FormatTableName(table.tableName, I18Mgr::S().langugePrefix());
    if (FileMgr::S().FileExists(TableHelper::GetTableFilePath(name))) table.tableName = name;
    return table;
}

void TDLanguageTable::DumppAllKey() {
    const std::vector<const TDLanguage*>& rows = dataList();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) Log::i((*row)->id);
}

void TDLanguageTable::Parse(const TableBytes& fileData) {
    if (fileData)
        Table::Parse(fileData);
    else
        Store().Refill([] {});
}

void TDLanguageTable::ReadRow(TDLanguage& row, DataStreamReader& reader, const std::vector<int>& /*fieldIndex*/) {
    for (int col = reader.MoreFieldOnRow(); col != -1; col = reader.MoreFieldOnRow()) {
        // Columns count by position: 0 is the key, 1 the text. Others must still be skipped, or
        // the reader would not move past them.
        if (col == 0)
            row.id = reader.ReadString();
        else if (col == 1)
            row.value = ReplaceAll(reader.ReadString(), "\\n", "\n");
        else
            reader.SkipField();
    }
}

} // namespace Brask
