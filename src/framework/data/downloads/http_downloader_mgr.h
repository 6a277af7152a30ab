// Downloads one large file at a time, straight to disk. An interrupted download goes on where it stopped.
#pragma once

#include "framework/data/downloads/download_callbacks.h"
#include "framework/data/downloads/resumable_transfer.h"
#include "framework/runtime/core/mono_singleton.h"

namespace Brask {

class HttpDownloaderMgr : public TMonoSingleton<HttpDownloaderMgr> {
public:
    static constexpr const char* TimeOutError = "Time-Out";

    /// False, with an error, when busy or when the order lacks something. The download starts in the next frame.
    bool AddDownloadTask(DownloadOrder order);

    /// Clear it on a carrier's data connection: a large file is then announced but not fetched, and times out.
    bool useWifi = true;

private:
    void EachFrame() override;
    void WhenDestroyed() override;
    void Dispatch(const ResumableTransfer::Event& event);
    void Fail(const std::string& message);
    DownloadOrder End();

    std::optional<DownloadOrder> m_Order;
    std::optional<ResumableTransfer> m_Transfer;
    StallWatch m_Watch;
};

} // namespace Brask
