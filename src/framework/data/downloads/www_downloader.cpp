/*
 * Runs one download at a time, moved along by EachFrame. The order is kept beside its request
 * until the body has passed the caller's check and been written, or until something fails. Both
 * outcomes go through End, which empties the downloader before the order's callback runs, so a
 * callback can hand in the next order at once.
 */
#include "framework/data/downloads/www_downloader.h"

#include "base/files.h"
#include "base/numbers.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

/// Tables and bundles, each held whole until it is written.
constexpr int64_t MAX_FILE_BYTES = 64 << 20;

} // namespace

bool WWWDownloader::AddDownloadTask(DownloadOrder order, int fileSize, OnDownloadValidCheck validChecker,
                                    bool logError) {
    if (m_WWW) {
        Log::e("WWWDownloader is busy!");
        return false;
    }
    if (!order.CheckIsComplete()) return false;
    m_Order = std::move(order);
    m_OnValidCheck = std::move(validChecker);
    m_FileSize = fileSize;
    m_LogError = logError;
    m_Watch = {};
    m_WWW.emplace(HttpRequest{.url = m_Order.uri, .maxBodyBytes = MAX_FILE_BYTES});
    return true;
}

void WWWDownloader::Clear() {
    if (!m_WWW) End();
}

int WWWDownloader::alreadyDownloadSize() const {
    // The product is taken in double because a float holds whole numbers exactly only up to
    // 16777216. A size of 1000 at progress 0.5 gives 500.
    return TruncateToInt(static_cast<double>(alreadyDownloadProgress()) * m_FileSize);
}

void WWWDownloader::EachFrame() {
    if (!m_WWW) return;
    if (m_WWW->isDone()) {
        const HttpResponse& response = m_WWW->response();
        if (response.ok()) return SaveFileFromMemory(response.body);
        if (m_LogError) Log::e("WWWDownload :{0}, WWW Errors:{1}", m_Order.uri, response.error);
        Fail(response.error);
    } else if (m_Watch.Advance(m_WWW->progress())) {
        m_Order.onProgress(alreadyDownloadSize(), m_FileSize);
    } else if (m_Watch.isStalled()) {
        Fail("TimeOut");
    }
}

void WWWDownloader::SaveFileFromMemory(const std::string& bytes) {
    if (m_OnValidCheck && !m_OnValidCheck(bytes)) return Fail("Raw Data Invalid.");
    try {
        Files::WriteSafely(m_Order.localPath, bytes);
    } catch (const std::exception& error) {
        Log::e("## Write WWW Download Data in File Error:" + m_Order.localPath);
        return Fail(error.what());
    }
    // `bytes` belongs to the response that End destroys, so it must not be read from here on. The
    // order is taken out by value because m_Order is blank by the time the callback runs.
    const DownloadOrder order = End();
    order.onFinshed(order.localPath, 0, 0);
}

/// The message is a copy, since it may belong to the request that ends here.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy, as above.
void WWWDownloader::Fail(std::string message) {
    End().onError(message);
}

DownloadOrder WWWDownloader::End() {
    m_WWW.reset();
    m_OnValidCheck = nullptr;
    return std::exchange(m_Order, {});
}

} // namespace Brask
