/*
 * Looks a relative path up in the search folders first and then in the package, where the files
 * lie under "assets/". OnSingletonInit adds the folder of downloads and opens the package.
 * m_PathLock guards the folder list and the streaming path, while m_ZipFile is set once at the
 * start and then read without the lock. It may stay null, so each use tests it first.
 */
#include "framework/data/files/file_mgr.h"

#include "base/console.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "framework/data/files/file_path.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

const std::string kAssets = "assets/";

// Gives the path back only when a regular file is there. With the error_code a missing or
// unreadable path ends as empty text, not as an exception.
std::string IfFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) ? path : "";
}

} // namespace

void FileMgr::OnSingletonInit() {
    AddSearchPath(FilePath::persistentDataPath4Res());
    Guarded([&] { m_ZipFile = Assets::package(); });
    // Has to follow the opening of the package: without m_ZipFile the streaming path stays empty.
    InitStreamingAssetPath();
}

void FileMgr::AddSearchPath(const std::string& dir) {
    const std::scoped_lock lock(m_PathLock);
    m_SearchDirList.push_back(dir);
}

void FileMgr::InitStreamingAssetPath() {
    const std::scoped_lock lock(m_PathLock);
    if (m_ZipFile) m_StreamingAssetsPath = FilePath::streamingAssetsPath();
}

bool FileMgr::FileExists(const std::string& relativePath) const {
    return !FindFilePathInExteral(relativePath).empty() || (m_ZipFile && m_ZipFile->Contains(kAssets + relativePath));
}

bool FileMgr::FindResInAppInternal(const std::string& relativePath) const {
    // Compares the name with each entry exactly, so the cost grows with the number of entries.
    return m_ZipFile && std::ranges::count(m_ZipFile->entries(), kAssets + relativePath) > 0;
}

FileMgr::Bytes FileMgr::ReadSync(const std::string& relativePath) const {
    const Bytes downloaded = ReadSyncExtenal(relativePath);
    return downloaded ? downloaded : ReadSyncInternal(relativePath);
}

FileMgr::Bytes FileMgr::ReadSyncExtenal(const std::string& relativePath) const {
    return ReadSyncByAbsoluteFilePath(FindFilePathInExteral(relativePath));
}

FileMgr::Bytes FileMgr::ReadSyncInternal(const std::string& relativePath) const {
    return ReadDataInAndriodApk(relativePath, relativePath);
}

FileMgr::Bytes FileMgr::ReadSyncByAbsoluteFilePath(const std::string& path) const {
    // The empty text that FindFilePathInExteral gives for a missing file ends here as nullopt, and
    // so does the path of a folder.
    return IfFile(path).empty() ? std::nullopt : Files::ReadIfPresent(path);
}

FileMgr::Bytes FileMgr::ReadDataInAndriodApk(const std::string& relativePath, const std::string& nameInLog) const {
    if (!m_ZipFile)
        Log::e("can't open apk");
    else if (!m_ZipFile->Contains(kAssets + relativePath))
        Log::e("Can't Find File {0}", nameInLog);
    else
        return m_ZipFile->Read(kAssets + relativePath);
    return std::nullopt;
}

FileMgr::Bytes FileMgr::OpenReadStream(const std::string& path) const {
    const std::string marker = "!/" + kAssets;
    if (!Contains(path, ".apk/") || !Contains(path, marker)) return ReadSyncByAbsoluteFilePath(path);
    // What follows the marker is the relative path again: "/x.apk/!/assets/config/a" gives
    // "config/a". The whole path goes along only for the log.
    return ReadDataInAndriodApk(path.substr(path.find(marker) + marker.size()), path);
}

void FileMgr::GetFileInInner(const std::string& fileName, std::vector<std::string>& outResult) const {
    if (!m_ZipFile) return;
    for (const std::string& entry : m_ZipFile->entries())
        if (entry.ends_with(fileName)) outResult.push_back(m_ZipFile->PathOf(entry));
}

std::string FileMgr::FindFilePath(const std::string& file) const {
    const std::string external = FindFilePathInExteral(file);
    return external.empty() ? FindFilePathInternal(file) : external;
}

std::string FileMgr::FindFilePathInExteral(const std::string& file) const {
    const std::scoped_lock lock(m_PathLock);
    // Folders are tried in the order they were added and the first hit wins, so a folder added
    // later cannot hide a file of an earlier one.
    for (const std::string& dir : m_SearchDirList)
        if (std::string path = IfFile(Format("{0}/{1}", dir, file)); !path.empty()) return path;
    return {};
}

std::string FileMgr::FindFilePathInternal(const std::string& file) const {
    const std::scoped_lock lock(m_PathLock);
    // Joined without a slash, since the streaming path brings its own.
    return IfFile(m_StreamingAssetsPath + file);
}

} // namespace Brask
