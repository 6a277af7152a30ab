// The download queue: hands one task at a time to `WWWDownloader`, in the order of arrival.
#pragma once

#include "framework/data/resources/download_task.h"
#include "framework/runtime/core/singleton.h"

#include <deque>
#include <map>

namespace Brask {

/// A task must live until it has been answered, or removed while it was still waiting.
class ResDownloader : public TSingleton<ResDownloader> {
public:
    /// A second task for one local path is an error, and is answered false.
    void AddDownloadTask(IDownloadTask* task);
    bool HasDownloadTask(const IDownloadTask& task) const { return m_AllDownloadTaskMap.contains(task.localResPath()); }
    bool RemoveDownloadTask(const IDownloadTask& task);

private:
    IDownloadTask* PopNextTask();
    void TryStartNextTask();
    void OnDownloadProgress(int download, int totalFileLenght);
    void OnDownloadError(const std::string& errorMsg);
    void OnDownloadFinish(const std::string& fileName, int download, int totalFileLenght);
    void Answer(IDownloadTask& task, bool result);

    /// The waiting tasks and the running one, by local path.
    std::map<std::string, IDownloadTask*> m_AllDownloadTaskMap;
    std::deque<IDownloadTask*> m_WaitDownloadList;
    IDownloadTask* m_DownloadingTask = nullptr;
};

} // namespace Brask
