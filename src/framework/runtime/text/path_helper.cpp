/*
 * Cuts paths by searching for the last dot or slash, whether or not the file exists;
 * `LoadDataFromFile` alone reads one.
 */
#include "framework/runtime/text/path_helper.h"

#include "base/files.h"
#include "base/text.h"
#include "framework/runtime/core/log.h"

namespace Brask {

std::string PathHelper::FileNameWithoutSuffix(std::string_view name) {
    const size_t dot = name.rfind('.');
    return std::string(dot == 0 ? name : name.substr(0, dot));
}

std::string PathHelper::FullAssetPath2Name(std::string_view fullPath) {
    const std::string name = FileNameWithoutSuffix(fullPath);
    const size_t slash = name.rfind('/');
    return slash == 0 || slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string PathHelper::GetFolderPath(std::string_view filePath) {
    // Normalizing resolves ".." in the text alone; joining "" adds the closing separator.
    return (std::filesystem::absolute(filePath).lexically_normal().parent_path() / "").string();
}

std::string Helper::GetFileNameFromPath(std::string_view url) {
    const size_t slash = url.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    // Without this test a name that has no dot would come back whole.
    return Contains(name, ".") ? std::string(name.substr(0, name.rfind('.'))) : "";
}

std::string Helper::GetDirFromPath(std::string_view url) {
    // `BackDir` knows only "/", so backslashes are turned first.
    return BackDir(ReplaceAll(url, "\\", "/"), 1);
}

std::string Helper::BackDir(std::string_view dir, int floor) {
    // "a/b/c" gives "a" for 2 and throws for 3; 0 or less returns it unchanged.
    for (; floor > 0; --floor) {
        if (!Contains(dir, "/")) throw std::invalid_argument(Concat("No folder above ", dir));
        dir = dir.substr(0, dir.rfind('/'));
    }
    return std::string(dir);
}

std::optional<std::string> Helper::LoadDataFromFile(const std::string& path) try {
    return Files::Read(path);
} catch (const std::exception& exception) {
    Log::e(exception.what());
    // Keeps a failed read apart from a file that is merely empty.
    return std::nullopt;
}

} // namespace Brask
