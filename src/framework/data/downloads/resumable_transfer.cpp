/*
 * Fetches a file on its own thread into a ".temp" file and renames that to the target once the
 * body is complete. `Run` opens the part and asks for the range from its last byte, the first
 * piece of the body goes through `OnResponse` to settle start and length, and `Conclude` judges
 * the outcome. Events reach the owner through a locked queue that `TakeEvent` empties one by one.
 * A part left by a broken transfer is where the next one goes on.
 */
#include "framework/data/downloads/resumable_transfer.h"

#include "framework/runtime/core/log.h"

#include <filesystem>

namespace Brask {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kCarrierLimit = 1 << 20;
constexpr int kWholeFile = 200, kPartOfFile = 206, kFirstRefusal = 300, kRangeNotSatisfiable = 416;

} // namespace

// The thread starts within the initialiser list, so the members that `Run` uses must be
// initialised before it.
ResumableTransfer::ResumableTransfer(std::string uri, std::string target, bool useWifi)
    : m_SaveFile(std::move(target)),
      m_TmpFile(m_SaveFile + ".temp"),
      m_UseWifi(useWifi),
      m_Thread([this, uri = std::move(uri)](const std::stop_token& stop) { Run(uri, stop); }) {}

void ResumableTransfer::Run(const std::string& uri, const std::stop_token& stop) {
    if (!CheckLocalFile()) return Push(Event::Error, "CheckLocalFile fail");
    try {
        const auto sink = [this](const HttpResponse& head, std::string_view piece) { return ReadData(head, piece); };
        Conclude(Http::Perform({.url = uri, .rangeStart = m_StartPosition}, stop, sink));
    } catch (const std::exception& error) {
        Push(Event::Error, std::string("#OnReadCallback:") + error.what());
    }
}

bool ResumableTransfer::CheckLocalFile() {
    try {
        fs::create_directories(fs::absolute(m_TmpFile).parent_path());
        // The last byte is fetched again, so that the range is never empty.
        if (fs::exists(m_TmpFile))
            m_StartPosition = std::max<int64_t>(0, static_cast<int64_t>(fs::file_size(m_TmpFile)) - 1);
        // Makes a failed open, write or close throw instead of passing unnoticed.
        m_File.exceptions(std::ios::failbit | std::ios::badbit);
        m_File.open(m_TmpFile, std::ios::binary | std::ios::app);
        return true;
    } catch (const std::exception& error) {
        Log::e("CheckLocalFile error:{0}", error.what());
        return false;
    }
}

bool ResumableTransfer::OnResponse(const HttpResponse& head) {
    if (head.status >= kFirstRefusal) return false;
    // A success other than 206 brings the file from its beginning, so the part on disk is dropped.
    if (head.status >= kWholeFile && head.status != kPartOfFile) m_StartPosition = 0;
    // The file is open for appending, so the next write lands at this new end. With 1000 bytes on
    // disk the range starts at 999, the file is cut to 999 bytes, and the body supplies the last
    // byte again.
    fs::resize_file(m_TmpFile, static_cast<uintmax_t>(m_StartPosition));
    m_CurrentDownloadByte = m_StartPosition;
    // The content length covers only the rest: 999 + 1001 gives 2000. A negative length counts as
    // 0.
    m_FileLength = m_StartPosition + std::max<int64_t>(0, head.contentLength);
    m_HasBegun = true;
    // A file of exactly 1048576 bytes is still fetched.
    m_IsTooLarge = !m_UseWifi && m_FileLength > kCarrierLimit;
    Push(Event::Begin);
    return !m_IsTooLarge;
}

bool ResumableTransfer::ReadData(const HttpResponse& head, std::string_view piece) {
    if (!m_HasBegun && !OnResponse(head)) return false;
    m_File << piece;
    const int64_t before = m_CurrentDownloadByte.fetch_add(std::ssize(piece)), after = m_CurrentDownloadByte;
    // Reports only when a multiple of `BUFFER_SIZE` is crossed or the end is reached, so small
    // pieces do not flood the queue.
    if (after / BUFFER_SIZE != before / BUFFER_SIZE || after == m_FileLength) Push(Event::Progress);
    return true;
}

void ResumableTransfer::Conclude(const HttpResponse& response) {
    m_File.close();
    if (response.status >= kFirstRefusal) {
        // The part is longer than the file now is, and would be refused for ever.
        if (response.status == kRangeNotSatisfiable) fs::remove(m_TmpFile);
        Log::e("StatusCode={0}, desc={1}", response.status, response.statusText);
        return Push(Event::Error, response.statusText);
    }
    // An answer without a body never gets to `ReadData`, so its begin event is sent here.
    if (!m_HasBegun && response.ok()) OnResponse(response);
    // Tested before `ok()`, so a transfer stopped for its size is not reported as an error.
    if (m_IsTooLarge) return Push(Event::DownloadOrExit);
    if (!response.ok()) return Push(Event::Error, (m_HasBegun ? "#ReadData:" : "#OnResponeCallback") + response.error);
    if (m_CurrentDownloadByte < m_FileLength) return Push(Event::Error, "#ReadData:The body is shorter than announced");
    // The target name appears only after the length check, so it never stands for a part.
    fs::rename(m_TmpFile, m_SaveFile);
    Push(Event::Finish);
}

void ResumableTransfer::Push(Event::Kind kind, std::string message) {
    const std::scoped_lock lock(m_RequestLock);
    // Events not yet taken are dropped, so the error is the next thing the owner sees.
    if (kind == Event::Error) m_Events.clear();
    m_Events.push_back({kind, m_CurrentDownloadByte, m_FileLength, std::move(message)});
}

std::optional<ResumableTransfer::Event> ResumableTransfer::TakeEvent() {
    const std::scoped_lock lock(m_RequestLock);
    if (m_Events.empty()) return std::nullopt;
    Event event = std::move(m_Events.front());
    m_Events.pop_front();
    return event;
}

} // namespace Brask
