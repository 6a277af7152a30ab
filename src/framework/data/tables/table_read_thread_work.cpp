#include "framework/data/tables/table_read_thread_work.h"

#include "framework/data/files/file_mgr.h"
#include "framework/runtime/core/log.h"

namespace Brask {

void TableReadThreadWork::AddJob(const std::string& tableName, const DTableOnParse& onParse) {
    if (onParse) m_Jobs.push_back({onParse, tableName});
}

void TableReadThreadWork::Start() {
    FileMgr::S().InitStreamingAssetPath();
    m_Thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

void TableReadThreadWork::ReadSync(const DTableOnParse& onParse, const std::string& fileName) {
    ReadTable({onParse, fileName}, FileMgr::S().ReadSync(TableHelper::GetTableFilePath(fileName)));
}

void TableReadThreadWork::ReadTable(const TDTableMetaData& table, const TableBytes& data) {
    try {
        table.onParse(data);
    } catch (const std::exception& failure) {
        Log::e("Parse table error TD" + table.tableName);
        Log::e(failure.what());
    }
}

void TableReadThreadWork::Work(const std::stop_token& stop) {
    for (const TDTableMetaData& job : m_Jobs) {
        if (stop.stop_requested()) break;
        try {
            ReadSync(job.onParse, job.tableName);
            ++m_FinishedCount;
        } catch (const std::exception& failure) {
            Log::e(failure.what());
        }
    }
    m_IsDone = true;
    m_IsDone.notify_all();
}

} // namespace Brask
