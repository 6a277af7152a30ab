/*
 * Searches a text for listed words and stars them out. The entries sit in one shared index,
 * grouped by first character, so each position is compared with a few candidates only. Initialize
 * and AddEntries fill the index, and while it is empty nothing is found.
 */
#include "game/shell/text/filter_sensitive_words.h"

#include "base/ref.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "framework/runtime/core/singleton.h"

#include <unordered_map>

namespace Moxhaven::Game {
namespace {

constexpr char keywordsPath[] = "Illegal/IllegalKeywords", urlsPath[] = "Illegal/IllegalUrls";

struct WordIndex : TSingleton<WordIndex> {
    /// The first entry that `text` begins with, or null.
    const std::u32string* Match(std::u32string_view text) const {
        // `text` must not be empty, as its first character selects the group.
        const auto entries = keyDict.find(text.front());
        if (entries == keyDict.end()) return nullptr;
        const auto entry =
            std::ranges::find_if(entries->second, [text](const auto& word) { return text.starts_with(word); });
        return entry == entries->second.end() ? nullptr : &*entry;
    }

    /// By first character, in the order of the lists.
    std::unordered_map<char32_t, std::vector<std::u32string>> keyDict;
};

} // namespace

void FilterSensitiveWords::Initialize() {
    // Any entry counts as loaded, so call this before AddEntries.
    if (!WordIndex::S().keyDict.empty()) return;
    for (const char* path : {keywordsPath, urlsPath}) AddEntries(Require(Assets::BuiltIn(path).As<TextAsset>()).text);
}

void FilterSensitiveWords::AddEntries(std::string_view list) {
    for (const std::string& line : Split(list, '\n')) {
        const std::u32string entry = DecodeUtf8(Trim(line));
        // A blank line has no first character to be filed under.
        if (!entry.empty()) WordIndex::S().keyDict[entry.front()].push_back(entry);
    }
}

bool FilterSensitiveWords::IsContainSensitiveWords(std::string& text, std::string& SensitiveWords) {
    SensitiveWords.clear();
    std::u32string characters = DecodeUtf8(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::u32string* entry = WordIndex::S().Match(std::u32string_view(characters).substr(i));
        if (!entry) continue;
        SensitiveWords = EncodeUtf8(*entry);
        // One star for each character keeps the length, so later positions stay valid.
        characters.replace(i, entry->size(), entry->size(), U'*');
        // Lands on the last star, and the loop's own step moves past it; entries are never empty,
        // so this cannot go backwards.
        i += entry->size() - 1;
    }
    if (SensitiveWords.empty()) return false;
    text = EncodeUtf8(characters);
    return true;
}

} // namespace Moxhaven::Game
