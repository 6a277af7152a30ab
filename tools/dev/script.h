#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct ScriptLine {
    std::string file;
    int number = 0;
    std::string text;

    /// "file:number: text", which Parse reads back.
    std::string ToString() const;
    static ScriptLine Parse(const std::string& written);
};

/// The lines of a play script, from files and standard input, each knowing where it came from.
class Script {
public:
    /// Puts a file's lines before all that are left. Throws when it cannot be read.
    void Include(const std::string& file);
    /// The next line that is neither blank nor a # comment; once `lines` is empty, from standard input if so set.
    std::optional<ScriptLine> Next();

    std::deque<ScriptLine> lines;
    /// How many lines of standard input have been read; negative when it is not read at all.
    int inputLines = -1;
};

/// The words of a command. Double quotes keep spaces inside one.
class CommandWords {
public:
    explicit CommandWords(std::string text) : m_Text(std::move(text)) {}

    bool empty() const;
    /// These throw when the word is missing or is no number.
    std::string Next();
    double NextNumber();
    int NextInt();
    double NextNumberOr(double fallback) { return empty() ? fallback : NextNumber(); }
    /// All that is left, as it stands but for quotes round the whole.
    std::string Rest();

private:
    std::string m_Text;
};
