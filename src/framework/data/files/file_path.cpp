/*
 * Builds the paths of the game's folders as plain text and searches folders by name. No state is
 * kept between calls. Whatever goes through GetPersistentPath touches the disk, because the folder
 * is made on each call when it is missing. The two searches share Collect and differ only in the
 * file type they ask for.
 */
#include "framework/data/files/file_path.h"

#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/host/application.h"

#include <filesystem>

namespace Brask::FilePath {
namespace {

namespace fs = std::filesystem;

void Collect(const fs::path& folder, const std::string& name, fs::file_type type, std::vector<std::string>& found) {
    std::error_code ignored;
    std::vector<fs::path> subFolders;
    // A folder that cannot be opened gives an iterator already at its end, so it is passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().filename() == name && entry.status(ignored).type() == type) found.push_back(entry.path());
        // `status` above follows links, so a link to a matching file counts as a hit.
        // `symlink_status` does not, so linked folders are never entered, and a link back to a
        // parent cannot make the recursion endless.
        if (is_directory(entry.symlink_status(ignored))) subFolders.push_back(entry.path());
    }
    for (const fs::path& subFolder : subFolders) Collect(subFolder, name, type, found);
}

} // namespace

std::string persistentDataPath() {
    return Application::persistentDataPath() + "/";
}

std::string streamingAssetsPath() {
    return Assets::package()->PathOf("assets/");
}

std::string GetPersistentPath(const std::string& subFolder) {
    const std::string path = persistentDataPath() + subFolder;
    std::error_code ignored; // Whoever writes there will hear of it.
    fs::create_directories(path, ignored);
    return path;
}

std::string persistentDataPath4Res() {
    return GetPersistentPath("Res/");
}

std::string persistentDataPath4Photo() {
    return GetPersistentPath("Photos\\");
}

std::string persistentDownloadCachePath() {
    return GetPersistentPath("Download/");
}

std::string GetResPathInPersistentOrStream(const std::string& relativePath) {
    const std::string downloaded = persistentDataPath4Res() + relativePath;
    std::error_code ignored;
    // The shipped path is returned without a test, so a result does not prove that the file
    // exists.
    return fs::is_regular_file(downloaded, ignored) ? downloaded : streamingAssetsPath() + relativePath;
}

bool StaysInsideFolder(const std::string& name) {
    // The slashes put around the name let one search find a ".." step at the start, in the middle
    // or at the end: "a/.." becomes "/a/../", while "a..b" passes. A NUL is refused because system
    // calls would end the path there.
    return !name.empty() && !name.starts_with('/') && name.find('\0') == std::string::npos &&
           ("/" + name + "/").find("/../") == std::string::npos;
}

std::string GetParentDir(std::string dir, int floor) {
    // "/a/b/c" with floor 2 gives "/a". A trailing slash uses up one cut, so "/a/b/" with floor 1
    // gives "/a/b". The text needs at least `floor` slashes, since erase throws std::out_of_range
    // when rfind finds none.
    for (; floor > 0; --floor) dir.erase(dir.rfind('/'));
    return dir;
}

void GetFileInFolder(const std::string& dirName, const std::string& fileName, std::vector<std::string>& outResult) {
    Collect(dirName, fileName, fs::file_type::regular, outResult);
}

void GetFolderInFolder(const std::string& dirName, const std::string& fileName, std::vector<std::string>& outResult) {
    Collect(dirName, fileName, fs::file_type::directory, outResult);
}

} // namespace Brask::FilePath
