/*
 * Collects the quoted strings of a project and judges which names could be put together from them.
 * ReadFile cuts tables into cells and sends the lines of other known files through ReadLine.
 * Vocabulary sorts the results, in lower case, into wholes, stems and endings, which CanSpell then
 * tries to join.
 */
#include "dev/quotes.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace {

void ReadLine(std::string_view line, const std::string& place, std::vector<Quote>& quotes) {
    if (Trim(line).starts_with("//")) return;
    for (size_t open = line.find('"'); open != std::string_view::npos;) {
        // A backslash takes the character after it along, so an escaped quote does not end the
        // string.
        size_t close = open + 1;
        while (close < line.size() && line[close] != '"') close += line[close] == '\\' ? 2 : 1;
        if (close >= line.size()) return;
        // From Find("icon_" + name) come the text icon_, the before Find( and the after + name),
        // by which Vocabulary knows a stem.
        quotes.push_back({std::string(line.substr(open + 1, close - open - 1)), std::string(Trim(line.substr(0, open))),
                          std::string(Trim(line.substr(close + 1))), place});
        open = line.find('"', close + 1);
    }
}

void ReadFile(const std::filesystem::path& project, const std::filesystem::path& file, std::vector<Quote>& quotes) {
    static const std::set<std::string> kQuoting{".cpp", ".h", ".xml", ".asset"};
    const bool isTable = file.parent_path().filename() == "tables" && file.extension() == ".txt";
    if (!isTable && !kQuoting.contains(file.extension())) return;

    const std::string name = file.lexically_relative(project);
    int number = 0;
    for (const std::string& line : Split(Files::Read(file), '\n')) {
        const std::string place = name + ":" + std::to_string(++number);
        if (!isTable) {
            ReadLine(line, place, quotes);
            continue;
        }
        for (const std::string& cell : Words(line, "\t;|")) quotes.push_back({cell, "", "", place});
    }
}

} // namespace

std::vector<Quote> ReadQuotes(const std::filesystem::path& project) {
    std::vector<Quote> quotes;
    for (const char* folder : {"src", "content"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(project / folder))
            ReadFile(project, entry.path(), quotes);
    return quotes;
}

Vocabulary::Vocabulary(const std::vector<Quote>& quotes) {
    for (const Quote& quote : quotes) {
        const std::string text = ToLower(quote.text);
        m_Wholes.insert(text);
        for (const std::string& word : Words(text, " @")) m_Wholes.insert(word);

        if (Contains(text, "{")) {
            // "item_{}_big" gives the stem item_ and the ending _big; whatever stands between the
            // first and last brace is left open.
            m_Stems.insert(text.substr(0, text.find('{')));
            m_Endings.insert(text.substr(text.rfind('}') + 1));
        }
        if (quote.after.starts_with('+') || quote.before.ends_with("Concat(") || text.ends_with('_'))
            m_Stems.insert(text);
        if (quote.before.ends_with('+') || text.starts_with('_')) m_Endings.insert(text);
    }
}

bool Vocabulary::CanSpell(const std::string& name) const {
    constexpr size_t kShortestStem = 3;
    const std::string wanted = ToLower(name);
    // Stems under three letters are not tried, as they would let nearly any name through. With
    // "tab" quoted, Tab12 splits into tab and 12 and passes.
    for (size_t cut = kShortestStem; cut < wanted.size(); ++cut) {
        const std::string head = wanted.substr(0, cut), tail = wanted.substr(cut);
        if (m_Stems.contains(head)) return true;
        if (m_Wholes.contains(head) && (m_Endings.contains(tail) || TryParseInt(tail))) return true;
    }
    return m_Wholes.contains(wanted);
}
