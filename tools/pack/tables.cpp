/*
 * Collects the text of each table under its file name. The word files are merged first, through a
 * map of phrases by key, into an English and a Chinese table; the ready-made tables are then
 * checked and added unchanged. The first mistake throws, so a result comes back only when every
 * file has passed.
 */
#include "tables.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pack {
namespace {

constexpr const char* kLanguageHeader = "ID\tText\nstring\tstring\nId\tValue\n";

/// The game's reader silently loses the rest of a table at a short row, and a last row with no line feed.
void CheckTable(const SourceFile& table) {
    // A text that ends in a line feed splits into an empty last piece. That piece shows that the
    // line feed is there, and is then dropped so that it does not count as a row.
    auto lines = Split(table.text, '\n');
    if (!lines.back().empty())
        throw Mistake(table.Place(static_cast<int>(lines.size())), "the last row has no line feed");
    lines.pop_back();
    if (lines.size() < 3)
        throw Mistake(table.Place(1), "a table starts with three lines: remarks, types and column names");

    // Cells are tabs plus one, so empty cells count too: two tabs make three cells even with
    // nothing between them.
    const auto cellsOf = [](const std::string& line) { return 1 + std::count(line.begin(), line.end(), '\t'); };
    int number = 0;
    for (const std::string& line : lines) {
        ++number;
        if (cellsOf(line) != cellsOf(lines[0]))
            throw Mistake(table.Place(number),
                          fmt::format("{} cells, but the first line has {}", cellsOf(line), cellsOf(lines[0])));
    }
}

struct Phrase {
    std::string chinese, english, place;
};

void ReadWords(const SourceFile& file, std::map<std::string, Phrase>& phrases) {
    int number = 0;
    for (const std::string& line : Split(file.text, '\n')) {
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const auto cells = Split(line, '\t');
        if (cells.size() != 3 || cells[0].empty() || cells[2].empty())
            throw Mistake(file.Place(number), "a line is: key, tab, Chinese (may be empty), tab, English");

        // With the Chinese cell left empty, the key itself serves as the Chinese text.
        const Phrase phrase{cells[1].empty() ? cells[0] : cells[1], cells[2], file.Place(number)};
        // emplace keeps an earlier entry, so `first` is either that one or the phrase just added.
        // A key may therefore be repeated with the same texts, even in another file, while
        // different texts throw and name both places.
        const Phrase& first = phrases.emplace(cells[0], phrase).first->second;
        if (first.chinese != phrase.chinese || first.english != phrase.english)
            throw Mistake(phrase.place, fmt::format("'{}' has other texts at {}", cells[0], first.place));
    }
}

} // namespace

std::map<std::string, std::string> GatherTables(const Path& tableFolder, const Path& wordFolder) {
    std::map<std::string, Phrase> phrases;
    for (const Path& path : FilesUnder(wordFolder, ".tsv")) ReadWords(SourceFile(path), phrases);
    std::string english = kLanguageHeader, chinese = kLanguageHeader;
    // The map is sorted by key, so the order of the rows does not depend on which file a word
    // stands in.
    for (const auto& [key, phrase] : phrases) {
        english += key + "\t" + phrase.english + "\n";
        chinese += key + "\t" + phrase.chinese + "\n";
    }

    // A reader of traditional characters is better served by simplified ones than by English.
    std::map<std::string, std::string> tables = {
        {"language.txt", english}, {"language_zh.txt", chinese}, {"language_tw.txt", chinese}};
    for (const Path& path : FilesUnder(tableFolder, ".txt")) {
        const SourceFile table(path);
        CheckTable(table);
        // Tables from all subfolders share one set of names, and the three language names are
        // already taken.
        if (!tables.emplace(path.filename(), table.text).second)
            throw Mistake(path, "there is another table of this name");
    }
    return tables;
}

} // namespace Pack
