/*
 * Turns lists of tables into jobs of one TableReadThreadWork and waits for them in one of two
 * ways. PreReadAll and ReadAll check once per frame whether the work is done and then run the
 * callback, while ReloadAll blocks its caller. The work belongs to the routine that started it and
 * lives until that routine ends.
 */
#include "framework/data/tables/table_mgr.h"

#include "base/wall_clock.h"
#include "framework/data/tables/table_read_thread_work.h"

namespace Brask {

namespace {

std::unique_ptr<TableReadThreadWork> StartReading(const TableArray& tables) {
    std::unique_ptr<TableReadThreadWork> work = TableMgr::CreateTableReadJobs(tables);
    work->Start();
    // Under a virtual clock the number of frames must not depend on how fast the machine reads.
    if (WallClock::IsVirtual()) work->Wait();
    return work;
}

} // namespace

Routine TableMgr::PreReadAll(Action onLoadFinish) {
    const auto work = StartReading(TableConfig::preLoadTableArray);
    while (!work->IsDone()) co_await NextFrame();
    if (onLoadFinish) onLoadFinish();
    co_await NextFrame();
}

// The list is taken by value, so the routine does not depend on the caller's copy.
Routine TableMgr::ReadAll(TableArray dataArray, Action onLoadFinish) {
    m_IsLoading = true;
    const auto work = StartReading(dataArray);
    while (!work->IsDone()) {
        // Three of twelve jobs give 0.25, and the max keeps an empty list from dividing by zero.
        // The loop may end without storing 1, so isLoading marks the end.
        m_TableReadProgress =
            static_cast<float>(work->finishedCount()) / static_cast<float>(std::max(1, work->readMaxCount()));
        co_await NextFrame();
    }
    // Cleared first, so that the callback already sees loading as finished.
    m_IsLoading = false;
    if (onLoadFinish) onLoadFinish();
    co_await NextFrame();
}

void TableMgr::ReloadAll() {
    const auto work = CreateTableReadJobs(TableConfig::preLoadTableArray, TableConfig::delayLoadTableArray);
    work->Start();
    work->Wait();
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(const TableArray& tableArrayA,
                                                                   const TableArray& tableArrayB) {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const TableArray* tables : {&tableArrayA, &tableArrayB})
        for (const TDTableMetaData& table : *tables) work->AddJob(table.tableName, table.onParse);
    return work;
}

} // namespace Brask
