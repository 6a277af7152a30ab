/*
 * Runs download tasks one after another and answers each with true or false. A new task enters the
 * map by path and the waiting list, and `TryStartNextTask` hands the first one that is still
 * needed to `WWWDownloader`. Its callbacks come back here, where the task is answered and the next
 * one is started. The tasks are plain pointers that the queue does not own.
 */
#include "framework/data/downloads/res_downloader.h"

#include "base/console.h"
#include "framework/data/downloads/www_downloader.h"
#include "framework/runtime/core/log.h"

namespace Brask {

void ResDownloader::AddDownloadTask(IDownloadTask* task) {
    if (!task) return;
    if (!m_AllDownloadTaskMap.try_emplace(task->localResPath(), task).second) {
        Log::e("ResDownloader: Already Downloading To:" + task->localResPath());
        // Answered directly and not through `Answer`, which would erase the map entry of the first
        // task, as both have the same path.
        return task->OnDownLoadResult(false);
    }
    m_WaitDownloadList.push_back(task);
    TryStartNextTask();
}

bool ResDownloader::RemoveDownloadTask(const IDownloadTask& task) {
    const auto entry = m_AllDownloadTaskMap.extract(task.localResPath());
    if (entry) std::erase(m_WaitDownloadList, entry.mapped());
    return !entry.empty();
}

IDownloadTask* ResDownloader::PopNextTask() {
    // An answer may itself add a task, and so start one.
    while (!m_DownloadingTask && !m_WaitDownloadList.empty()) {
        IDownloadTask* task = m_WaitDownloadList.front();
        m_WaitDownloadList.pop_front();
        // The need is asked only when a task's turn comes, so one that lost its users while
        // waiting is answered false without a download.
        if (task->needDownload()) return task;
        Answer(*task, false);
    }
    return nullptr;
}

void ResDownloader::TryStartNextTask() {
    IDownloadTask* task = PopNextTask();
    if (!task) return WWWDownloader::S().Clear();

    // Set before the downloader is called, since the error and finish callbacks act on this task,
    // and `OnDownloadError` does nothing without one.
    m_DownloadingTask = task;
    const DownloadOrder order{.uri = task->url(),
                              .localPath = task->localResPath(),
                              .onProgress = {this, &ResDownloader::OnDownloadProgress},
                              .onError = {this, &ResDownloader::OnDownloadError},
                              .onFinshed = {this, &ResDownloader::OnDownloadFinish}};
    const auto check = [task](std::string_view raw) { return task->OnValidCheck(raw); };
    // The old file is deleted only once the order is accepted. A refusal takes the normal error
    // path, so the task is answered and the queue moves on.
    if (WWWDownloader::S().AddDownloadTask(order, task->fileSize(), check, task->logError()))
        task->DeleteOldResFile();
    else
        OnDownloadError("Refused");
}

void ResDownloader::OnDownloadProgress(int download, int totalFileLenght) {
    // The two numbers change places: the task expects the total first.
    if (m_DownloadingTask) m_DownloadingTask->SetDownloadProgress(totalFileLenght, download);
}

void ResDownloader::OnDownloadError(const std::string& errorMsg) {
    if (!m_DownloadingTask) return;
    Log::i("ResDownloader: Downloading Error:" + errorMsg);
    // The slot is emptied first, because `PopNextTask` hands out nothing while it is taken.
    Answer(*std::exchange(m_DownloadingTask, nullptr), false);
    TryStartNextTask();
}

void ResDownloader::OnDownloadFinish(const std::string& fileName, int, int) {
    if (!m_DownloadingTask)
        Log::e("ResDownloader: Error, Current Res Begin Download Is Null...");
    else if (fileName != m_DownloadingTask->localResPath())
        Log::e("ResDownloader: Error, Not Current Res Begin Download...");
    else
        Answer(*std::exchange(m_DownloadingTask, nullptr), true);
    TryStartNextTask();
}

void ResDownloader::Answer(IDownloadTask& task, bool result) {
    // The entry goes before the task hears the result, so a listener can queue the same path again
    // without it counting as a duplicate.
    m_AllDownloadTaskMap.erase(task.localResPath());
    // A listener that throws must not hold up the queue.
    Guarded([&] { task.OnDownLoadResult(result); });
}

} // namespace Brask
