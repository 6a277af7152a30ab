// What the download queue asks of, and tells, the owner of one file.
#pragma once

#include <string>
#include <string_view>

namespace Brask {

class IDownloadTask {
public:
    virtual std::string localResPath() const = 0;
    /// False once nobody wants the file any more.
    virtual bool needDownload() const = 0;
    virtual std::string url() const = 0;
    virtual int fileSize() const { return 1; }
    virtual bool logError() const { return true; }
    virtual void SetDownloadProgress(int /*totalSize*/, int /*download*/) {}
    virtual void DeleteOldResFile() {}
    virtual void OnDownLoadResult(bool result) = 0;
    virtual bool OnValidCheck(std::string_view /*raw*/) { return true; }

protected:
    ~IDownloadTask() = default;
};

} // namespace Brask
