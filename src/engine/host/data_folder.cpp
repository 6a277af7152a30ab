/*
 * Makes one folder the home of the player's files for as long as a DataFolder lives. The
 * constructor creates and locks the folder before it opens the preferences, and tells Application
 * the path last; the destructor lets go of the lock only after both have been cleared.
 */
#include "engine/host/data_folder.h"

#include "engine/host/application.h"
#include "engine/host/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

std::string DataFolder::DefaultPath() {
    // A relative path is passed over, as if the variable were unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/moxhaven";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/moxhaven";
    throw std::runtime_error("there is no home folder to keep the save in: give one with --data-dir");
}

DataFolder::DataFolder(const std::string& path) {
    const auto unwritable = [&](const std::string& reason) {
        return std::runtime_error("cannot write to the data folder " + path + ": " + reason);
    };
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw unwritable(error.message());
    // This needs the folder to exist, so it comes after the creation. The absolute result stays
    // right if the working directory changes.
    const std::string folder = std::filesystem::canonical(path);
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));

    // The kernel drops the lock with the process, so a crash never leaves the folder barred.
    m_Lock = open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_Lock < 0) throw unwritable(std::strerror(errno));
    try {
        if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            throw std::runtime_error("the game is already running on the data folder " + path);
        Preferences::Open(folder + "/preferences.txt");
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        close(m_Lock);
        throw;
    }
    Application::SetPersistentDataPath(folder);
}

DataFolder::~DataFolder() {
    // This drops unsaved values, so Host::Close must have saved them before.
    Preferences::Open({});
    Application::SetPersistentDataPath({});
    close(m_Lock);
}
