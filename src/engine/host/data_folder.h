#pragma once

#include <string>

/// The folder of the player's files, held for one running game at a time.
class DataFolder {
public:
    /// $XDG_DATA_HOME/moxhaven, or its usual place under $HOME.
    static std::string DefaultPath();

    /// Makes the folder, locks it, makes it the application's and opens the preferences in it.
    /// Throws, with a line fit for the player, when it cannot be written or another copy holds it.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

private:
    int m_Lock = -1;
};
