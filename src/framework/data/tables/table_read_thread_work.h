// Reads and parses a list of tables, one after another, on a thread of its own.
#pragma once

#include "framework/data/tables/table_meta_data.h"

#include <atomic>
#include <thread>
#include <vector>

namespace Brask {

/// Used once: fill it, start it, and watch `IsDone`. Dropping it waits for the table in hand and skips the rest.
class TableReadThreadWork {
public:
    /// Does nothing without a parse function.
    void AddJob(const std::string& tableName, const DTableOnParse& onParse);
    void Start();
    void Wait() const { m_IsDone.wait(false); }

    /// Once true, all that the thread wrote into the tables can be read.
    bool IsDone() const { return m_IsDone; }
    /// A table that fails to parse counts; one whose reading throws does not.
    int finishedCount() const { return m_FinishedCount; }
    int readMaxCount() const { return static_cast<int>(m_Jobs.size()); }

    /// Reads and parses one table on the calling thread.
    static void ReadSync(const DTableOnParse& onParse, const std::string& fileName);
    /// Parses, and logs a failure instead of throwing it.
    static void ReadTable(const TDTableMetaData& table, const TableBytes& data);

private:
    void Work(const std::stop_token& stop);

    std::vector<TDTableMetaData> m_Jobs;
    std::atomic<int> m_FinishedCount = 0;
    std::atomic<bool> m_IsDone = false;
    std::jthread m_Thread;
};

} // namespace Brask
