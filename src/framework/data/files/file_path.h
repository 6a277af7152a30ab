// The folders of the game's files. Each path ends with its separator.
#pragma once

#include <string>
#include <vector>

namespace Brask::FilePath {

/// The player's own folder.
std::string persistentDataPath();
/// Where shipped files are: a place inside the package, which only `FileMgr` and bundles can open.
std::string streamingAssetsPath();

// Folders below the player's, made when missing.
std::string GetPersistentPath(const std::string& subFolder);
/// Downloaded files, which stand in for the shipped ones of the same relative path.
std::string persistentDataPath4Res();
std::string persistentDataPath4Photo();
std::string persistentDownloadCachePath();

std::string GetResPathInPersistentOrStream(const std::string& relativePath);
/// Whether a name from outside is safe to append to a folder: not empty, not absolute, and without a ".." step.
bool StaysInsideFolder(const std::string& name);
/// Cuts the text at its last "/", `floor` times.
std::string GetParentDir(std::string dir, int floor);

/// Append the full path of everything of that name, at any depth; a folder's own come before its sub-folders'.
void GetFileInFolder(const std::string& dirName, const std::string& fileName, std::vector<std::string>& outResult);
void GetFolderInFolder(const std::string& dirName, const std::string& fileName, std::vector<std::string>& outResult);

} // namespace Brask::FilePath
