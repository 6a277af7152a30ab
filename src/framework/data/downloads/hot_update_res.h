// The kind of resource that is a file to download. It has no payload: it is ready once the file is on disk.
#pragma once

#include "framework/data/downloads/download_callbacks.h"
#include "framework/data/resources/abstract_res.h"
#include "framework/data/resources/download_task.h"

namespace Brask {

class ResLoader;

class HotUpdateRes : public AbstractRes, public IDownloadTask {
public:
    static constexpr std::string_view PREFIX_KEY = "HotUpdateRes:";
    static std::shared_ptr<HotUpdateRes> Allocate(const std::string& name) { return FromPool<HotUpdateRes>(name); }
    /// Adds the prefixed `name` to a loader, and gives the resource for `SetUpdateInfo`.
    static HotUpdateRes& AddTo(ResLoader& loader, const std::string& name, const ResListener& listener);

    /// Without a path and an address the load fails, and touches neither the disk nor the network.
    void SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker = {});

    std::string localResPath() const override { return m_LocalPath; }
    bool needDownload() const override { return refCount() > 0; }
    std::string url() const override { return m_Url; }
    int fileSize() const override { return m_FileSize; }
    bool logError() const override { return false; }
    void SetDownloadProgress(int totalSize, int download) override;
    void OnDownLoadResult(bool result) override;
    bool OnValidCheck(std::string_view raw) override { return !m_Checker || m_Checker(raw); }

    /// Deletes the old copy first, so that after a failure the game falls back on the shipped file.
    void LoadAsync() override;
    void Recycle2Cache() override { ToPool<HotUpdateRes>(); }
    void OnCacheReset() override { SetUpdateInfo({}, {}, 0); }

private:
    float CalculateProgress() const override;
    void OnReleaseRes() override;

    std::string m_Url, m_LocalPath;
    int64_t m_TotalSize = 1;
    int m_DownloadSize = 0, m_FileSize = 0;
    OnDownloadValidCheck m_Checker;
};

} // namespace Brask
