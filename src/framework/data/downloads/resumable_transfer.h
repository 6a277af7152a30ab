// Streams an address to "<target>.temp" on a thread of its own, going on from what an earlier try left there.
// The target is replaced only by a whole file. Destroying the transfer abandons it and keeps the part.
#pragma once

#include "engine/net/http.h"

#include <deque>
#include <fstream>
#include <mutex>

namespace Brask {

class ResumableTransfer {
public:
    static constexpr int BUFFER_SIZE = 204800;

    struct Event {
        enum Kind { Begin, Error, Progress, Finish, DownloadOrExit } kind;
        int64_t current = 0, total = 0;
        std::string message{};
    };

    /// Without `useWifi`, a file of more than a mebibyte stops at `DownloadOrExit`.
    ResumableTransfer(std::string uri, std::string target, bool useWifi);

    /// The oldest that is pending. An error takes the place of all before it.
    std::optional<Event> TakeEvent();
    int64_t currentDownloadByte() const { return m_CurrentDownloadByte; }

private:
    void Run(const std::string& uri, const std::stop_token& stop);
    bool CheckLocalFile();
    bool OnResponse(const HttpResponse& head);
    bool ReadData(const HttpResponse& head, std::string_view piece);
    void Conclude(const HttpResponse& response);
    void Push(Event::Kind kind, std::string message = {});

    const std::string m_SaveFile, m_TmpFile;
    const bool m_UseWifi;

    // These are the worker's own.
    std::ofstream m_File;
    int64_t m_StartPosition = 0, m_FileLength = 0;
    bool m_HasBegun = false, m_IsTooLarge = false;

    std::atomic<int64_t> m_CurrentDownloadByte = 0;
    std::mutex m_RequestLock;
    std::deque<Event> m_Events;
    std::jthread m_Thread;
};

} // namespace Brask
