// Loads lists of tables off the main thread, and tells the main thread when they are in.
#pragma once

#include "engine/scene/routine.h"
#include "framework/data/tables/table_meta_data.h"
#include "framework/runtime/core/singleton.h"

#include <vector>

namespace Brask {

class TableReadThreadWork;

using TableArray = std::vector<TDTableMetaData>;

struct TableConfig {
    /// Read when the game starts.
    static inline TableArray preLoadTableArray;
    /// Read only by `ReloadAll`.
    static inline TableArray delayLoadTableArray;
};

/// A load never fails: a bad table is logged, and the callback runs all the same.
class TableMgr : public TSingleton<TableMgr> {
public:
    Routine PreReadAll(Action onLoadFinish);
    /// Keeps `isLoading` and `tableReadProgress` up to date.
    Routine ReadAll(TableArray dataArray, Action onLoadFinish);
    /// Reads both lists of `TableConfig`, and returns when they are in.
    void ReloadAll();

    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(const TableArray& tableArrayA,
                                                                    const TableArray& tableArrayB = {});

    float tableReadProgress() const { return m_TableReadProgress; }
    bool isLoading() const { return m_IsLoading; }

private:
    float m_TableReadProgress = 0;
    bool m_IsLoading = false;
};

} // namespace Brask
