// What both downloaders tell their callers, always on the main thread, and the rules that they share.
#pragma once

#include "base/delegate.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Brask {

using OnDownloadBegin = Delegate<void(int totalLength)>;
using OnDownloadProgress = Delegate<void(int download, int totalFileLenght)>;
using OnDownloadError = Delegate<void(const std::string& errorMsg)>;
using OnDownloadFinished = Delegate<void(const std::string& fileName, int download, int totalFileLenght)>;
using OnDownloadValidCheck = Delegate<bool(std::string_view rawData)>;

/// One file to fetch, and who is to hear of it.
struct DownloadOrder {
    /// Logs what is lacking.
    bool CheckIsComplete() const;

    std::string uri, localPath;
    OnDownloadProgress onProgress;
    OnDownloadError onError;
    OnDownloadFinished onFinshed;
    OnDownloadBegin onBegin;
};

/// Tells when a transfer has stood still for more than `TIME_OUT` whole seconds.
class StallWatch {
public:
    static constexpr int TIME_OUT = 10;
    static int64_t currentTimeTick();

    /// Whether `progress`, in any unit, differs from the last one seen.
    bool Advance(double progress);
    bool isStalled() const { return currentTimeTick() - m_LastChangeTime > TIME_OUT; }

private:
    double m_PreSize = 0;
    int64_t m_LastChangeTime = currentTimeTick();
};

} // namespace Brask
