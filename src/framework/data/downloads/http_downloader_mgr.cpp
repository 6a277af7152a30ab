/*
 * Drives one `ResumableTransfer` from the frame loop: it takes at most one event per frame and
 * passes it to the callbacks of the order. The order marks the manager as busy until `End` takes
 * it out, on success, error or shutdown.
 */
#include "framework/data/downloads/http_downloader_mgr.h"

#include "base/numbers.h"
#include "framework/runtime/core/log.h"

namespace Brask {

bool HttpDownloaderMgr::AddDownloadTask(DownloadOrder order) {
    if (m_Order) {
        Log::e("HttpDownloaderMgr is busy!");
        return false;
    }
    if (order.CheckIsComplete()) m_Order = std::move(order);
    return m_Order.has_value();
}

void HttpDownloaderMgr::EachFrame() {
    if (!m_Order) return;
    if (!m_Transfer) {
        // The watch starts afresh with each transfer, so time spent before it does not count as a
        // stall.
        m_Watch = {};
        m_Transfer.emplace(m_Order->uri, m_Order->localPath, useWifi);
        return;
    }
    m_Watch.Advance(static_cast<double>(m_Transfer->currentDownloadByte()));
    if (const auto event = m_Transfer->TakeEvent())
        Dispatch(*event);
    else if (m_Watch.isStalled())
        Fail(TimeOutError);
}

void HttpDownloaderMgr::Dispatch(const ResumableTransfer::Event& event) {
    using Event = ResumableTransfer::Event;
    const int current = TruncateToInt(static_cast<double>(event.current));
    const int total = TruncateToInt(static_cast<double>(event.total));
    switch (event.kind) {
    case Event::Begin: return m_Order->onBegin(total);
    case Event::Progress: return m_Order->onProgress(current, total);
    case Event::Error: return Fail(event.message);
    // The order stays in place here. As no more bytes arrive, the watch later ends it with
    // `TimeOutError`.
    case Event::DownloadOrExit: return;
    // `End` frees the manager before the callback runs, so the callback can already add the next
    // order.
    case Event::Finish: const DownloadOrder order = End(); return order.onFinshed(order.localPath, current, total);
    }
}

void HttpDownloaderMgr::WhenDestroyed() {
    if (m_Order) Fail("App Quit");
}

void HttpDownloaderMgr::Fail(const std::string& message) {
    // Logged before `End`, which empties `m_Order`.
    Log::e("{0},{1}", message, m_Order->uri);
    End().onError(message);
}

DownloadOrder HttpDownloaderMgr::End() {
    m_Transfer.reset();
    return *std::exchange(m_Order, std::nullopt);
}

} // namespace Brask
