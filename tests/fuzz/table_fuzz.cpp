// Any bytes, read as any table, are at worst a logged error. The first byte picks the table.

#include "framework/data/language/language_table.h"
#include "framework/data/tables/table_read_thread_work.h"
#include "framework/runtime/core/singleton.h"
#include "game/tables/table_lists.h"

using namespace Moxhaven::Game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<TDTableMetaData> tables = StartUpTables(TDLanguageTable::metaData());
    if (size == 0) return 0;
    TableReadThreadWork::ReadTable(tables[data[0] % tables.size()], std::string(data + 1, data + size));
    Singletons::ResetAll();
    return 0;
}
