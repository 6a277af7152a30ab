// Reads a file by relative path: a downloaded copy when there is one, else the package's. Any thread may read.
#pragma once

#include "framework/runtime/core/singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Package;

namespace Brask {

class FileMgr : public TSingleton<FileMgr> {
public:
    using Bytes = std::optional<std::string>;

    void OnSingletonInit() override;

    void AddSearchPath(const std::string& dir);
    void InitStreamingAssetPath();

    /// Entries of the package match without regard to case, except in `FindResInAppInternal`.
    bool FileExists(const std::string& relativePath) const;
    bool FindResInAppInternal(const std::string& relativePath) const;

    Bytes ReadSync(const std::string& relativePath) const;
    Bytes ReadSyncExtenal(const std::string& relativePath) const;
    Bytes ReadSyncInternal(const std::string& relativePath) const;
    Bytes ReadSyncByAbsoluteFilePath(const std::string& path) const;
    /// A plain file, or a path that `GetFileInInner` gave.
    Bytes OpenReadStream(const std::string& path) const;

    /// Appends the path of every entry of the package whose name ends with `fileName`.
    void GetFileInInner(const std::string& fileName, std::vector<std::string>& outResult) const;

    // The path of a plain file, or the empty text.
    std::string FindFilePath(const std::string& file) const;
    std::string FindFilePathInExteral(const std::string& file) const;
    std::string FindFilePathInternal(const std::string& file) const;

private:
    Bytes ReadDataInAndriodApk(const std::string& relativePath, const std::string& nameInLog) const;

    mutable std::mutex m_PathLock;
    std::vector<std::string> m_SearchDirList;
    std::string m_StreamingAssetsPath;
    std::shared_ptr<const Package> m_ZipFile;
};

} // namespace Brask
