#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Finds the mistakes in the content that packing cannot see. A check is a function in the list in lint.cpp.
class Lint {
public:
    /// Runs every check and answers the problems, each beginning with its file and line where that is known.
    static std::vector<std::string> Run(const std::filesystem::path& project);

    /// The folder that holds src/ and content/.
    const std::filesystem::path& project() const { return m_Project; }
    void Report(std::string problem);
    /// Runs `step`, and reports what it throws.
    template <class Step>
    void Try(Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }

private:
    std::filesystem::path m_Project;
    std::vector<std::string> m_Problems;
};
