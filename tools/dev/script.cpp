/*
 * Keeps a script as a queue of lines and cuts a line into words. Script::Next takes from the front
 * and turns to standard input only when the queue is empty. CommandWords removes whatever it hands
 * out, so its text is always what is still unread.
 */
#include "dev/script.h"

#include "base/numbers.h"
#include "base/text.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

/// Reads no further than the line's end, so that a restarted game finds the rest.
std::optional<std::string> ReadInputLine() {
    std::string line;
    for (char byte = 0; read(STDIN_FILENO, &byte, 1) == 1; line += byte)
        if (byte == '\n') return line;
    // A last line without a newline still counts. A blank line comes back as an empty string,
    // which is not the end.
    return line.empty() ? std::nullopt : std::optional(line);
}

} // namespace

std::string ScriptLine::ToString() const {
    return file + ":" + std::to_string(number) + ": " + text;
}

ScriptLine ScriptLine::Parse(const std::string& written) {
    // In "a:b:12: tap x" this finds the colon before the space and then the one before 12, so a
    // file name may hold colons itself.
    const size_t second = written.find(": "), first = written.rfind(':', second - 1);
    return {written.substr(0, first), std::stoi(written.substr(first + 1)), written.substr(second + 2)};
}

void Script::Include(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file);
    std::vector<ScriptLine> read;
    for (std::string text; std::getline(stream, text);) read.push_back({file, static_cast<int>(read.size()) + 1, text});
    // Goes in front, so the included lines play before the rest of the file that included them.
    lines.insert(lines.begin(), read.begin(), read.end());
}

std::optional<ScriptLine> Script::Next() {
    while (true) {
        if (lines.empty()) {
            const std::optional<std::string> text = inputLines < 0 ? std::nullopt : ReadInputLine();
            if (!text) return std::nullopt;
            lines.push_back({"-", ++inputLines, *text});
        }
        ScriptLine line = std::move(lines.front());
        lines.pop_front();
        line.text = std::string(Trim(line.text));
        if (!line.text.empty() && line.text.front() != '#') return line;
    }
}

bool CommandWords::empty() const {
    return Trim(m_Text).empty();
}

std::string CommandWords::Next() {
    m_Text = std::string(Trim(m_Text));
    if (m_Text.empty()) throw std::runtime_error("a word is missing");
    const bool quoted = m_Text.front() == '"';
    const size_t end = quoted ? m_Text.find('"', 1) : m_Text.find_first_of(" \t");
    const std::string word = m_Text.substr(0, end).substr(quoted ? 1 : 0);
    // At the end of the text npos is passed as it is: npos + 1 would wrap to 0, erase nothing and
    // give the same word again.
    m_Text.erase(0, end == std::string::npos ? end : end + 1);
    return word;
}

double CommandWords::NextNumber() {
    return ParseDouble(Next());
}
int CommandWords::NextInt() {
    return ParseInt(Next());
}

std::string CommandWords::Rest() {
    const std::string rest(Trim(std::exchange(m_Text, {})));
    // The size test keeps a lone quote from being taken for both the opening and the closing one.
    const bool quoted = rest.size() > 1 && rest.front() == '"' && rest.back() == '"';
    return quoted ? rest.substr(1, rest.size() - 2) : rest;
}
