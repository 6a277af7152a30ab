/*
 * Ties a file to the resource system: `AddTo` creates the resource through a loader,
 * `SetUpdateInfo` must then fill it, and `LoadAsync` puts it in the queue of `ResDownloader`,
 * which answers through `OnDownLoadResult`.
 */
#include "framework/data/downloads/hot_update_res.h"

#include "framework/data/downloads/res_downloader.h"
#include "framework/data/resources/res_loader.h"
#include "framework/data/resources/res_mgr.h"

#include <filesystem>

namespace Brask {

HotUpdateRes& HotUpdateRes::AddTo(ResLoader& loader, const std::string& name, const ResListener& listener) {
    const std::string resName = std::string(PREFIX_KEY) + name;
    loader.Add2Load(resName, listener);
    return Require(ResMgr::S().GetRes<HotUpdateRes>(resName).get());
}

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker) {
    m_LocalPath = std::move(localPath);
    m_Url = std::move(url);
    m_FileSize = fileSize;
    m_Checker = std::move(checker);
}

void HotUpdateRes::LoadAsync() {
    if (!CheckLoadAble() || m_Url.empty() || m_LocalPath.empty()) return;
    // State and progress are set before queueing, because the queue can answer within
    // `AddDownloadTask`, for example when the path is already taken.
    SetResState(eResState::kLoading);
    SetDownloadProgress(0, 0);
    std::error_code ignored;
    std::filesystem::remove(m_LocalPath, ignored);
    ResDownloader::S().AddDownloadTask(this);
}

void HotUpdateRes::SetDownloadProgress(int totalSize, int download) {
    // The extra 1 keeps `CalculateProgress` from dividing by 0 while the size is unknown. 99 of 99
    // bytes therefore shows as 0.99.
    m_TotalSize = int64_t{totalSize} + 1;
    m_DownloadSize = download;
}

float HotUpdateRes::CalculateProgress() const {
    return static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
}

void HotUpdateRes::OnDownLoadResult(bool result) {
    if (!result) return OnResLoadFaild();
    // If nobody holds a reference any more, the resource goes back to waiting although the file
    // has arrived.
    SetResState(needDownload() ? eResState::kReady : eResState::kWaiting);
}

void HotUpdateRes::OnReleaseRes() {
    ResDownloader::S().RemoveDownloadTask(*this);
}

} // namespace Brask
