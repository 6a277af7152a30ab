// Fetches one file whole into memory, checks it, and only then writes it.
#pragma once

#include "engine/net/http.h"
#include "framework/data/downloads/download_callbacks.h"
#include "framework/runtime/core/mono_singleton.h"

namespace Brask {

class WWWDownloader : public TMonoSingleton<WWWDownloader> {
public:
    /// False, with an error, when busy or when the order lacks something. Otherwise exactly one of `onError` and
    /// `onFinshed` runs in a later frame, when the downloader is free again. `fileSize` serves only to show progress.
    bool AddDownloadTask(DownloadOrder order, int fileSize, OnDownloadValidCheck validChecker = {},
                         bool logError = true);
    /// Forgets the last download; does nothing during one.
    void Clear();

    float alreadyDownloadProgress() const { return m_WWW ? m_WWW->progress() : 0; }
    int alreadyDownloadSize() const;
    const std::string& targetFile() const { return m_Order.localPath; }

private:
    void EachFrame() override;
    void SaveFileFromMemory(const std::string& bytes);
    void Fail(std::string message);
    DownloadOrder End();

    DownloadOrder m_Order;
    OnDownloadValidCheck m_OnValidCheck;
    std::optional<WebRequest> m_WWW;
    StallWatch m_Watch;
    int m_FileSize = 0;
    bool m_LogError = true;
};

} // namespace Brask
