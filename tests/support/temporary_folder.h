#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that is removed with all it holds at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "moxhaven-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        m_Path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
