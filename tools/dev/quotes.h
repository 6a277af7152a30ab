// What the project's sources say in double quotes or in a table's cell, which is how everything is asked for by name.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct Quote {
    std::string text;
    std::string before, after; ///< The rest of its line, trimmed.
    std::string place;         ///< File and line.
};

/// Those of the code, the templates, the rigs, the data assets and the tables.
std::vector<Quote> ReadQuotes(const std::filesystem::path& project);

/// The names that some quotes can spell. Many are put together as the game runs, so this errs towards yes.
class Vocabulary {
public:
    explicit Vocabulary(const std::vector<Quote>& quotes);
    /// It is quoted whole, or is a quoted stem with anything after it, or a quote with a number or a quoted ending.
    bool CanSpell(const std::string& name) const;

private:
    std::set<std::string> m_Wholes, m_Stems, m_Endings;
};
