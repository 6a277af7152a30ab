#pragma once

// Names and folders cut out of paths.

#include <optional>
#include <string>
#include <string_view>

namespace Brask::PathHelper {

/// A dot that begins the name starts no suffix.
std::string FileNameWithoutSuffix(std::string_view name);
/// "MainPanel" of "UI/Panels/MainPanel.res".
std::string FullAssetPath2Name(std::string_view fullPath);
/// Absolute, and ending in "/".
std::string GetFolderPath(std::string_view filePath);

} // namespace Brask::PathHelper

namespace Brask::Helper {

/// "c" of "a/b/c.txt", with either kind of slash; empty for a name without a dot.
std::string GetFileNameFromPath(std::string_view url);
/// "a/b" of "a/b/c.txt". Throws for a path without a slash.
std::string GetDirFromPath(std::string_view url);
/// The folder `floor` levels up. Throws when there are not that many.
std::string BackDir(std::string_view dir, int floor);
/// A file that cannot be read is logged.
std::optional<std::string> LoadDataFromFile(const std::string& path);

} // namespace Brask::Helper
