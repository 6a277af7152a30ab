/*
 * Reads the quoted strings of the project's sources and compares them with the loaded assets and
 * words, both ways. CheckAskedFor looks at each quote in its place and reports names that do not
 * exist. The quotes then become a Vocabulary, and whatever asset or key it cannot spell is
 * reported as unused.
 */
#include "dev/name_lint.h"

#include "base/text.h"
#include "dev/lint.h"
#include "dev/quotes.h"
#include "engine/assets/assets.h"
#include "framework/data/language/language_table.h"
#include "game/model/ui_id.h"

#include <algorithm>

namespace {

using Brask::TDLanguageTable;

bool HasChinese(std::string_view text) {
    // Covers U+4E00 to U+9FFF only, so Chinese punctuation alone does not count.
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t letter) { return letter >= U'一' && letter <= U'鿿'; });
}

/// The quote is the whole first argument of one of these functions.
bool IsGivenTo(const Quote& quote, std::initializer_list<std::string> functions) {
    // A quote that is only part of an argument is left out, since its whole name is not known
    // here: Tr("day") is checked, Tr("day" + n) is not. A second argument fails the test on what
    // stands before it.
    return (quote.after.starts_with(')') || quote.after.starts_with(',')) &&
           std::ranges::any_of(functions, [&](const std::string& name) { return quote.before.ends_with(name + "("); });
}

void CheckAskedFor(Lint& lint, const Quote& quote) {
    const auto missing = [&](const std::string& what) {
        lint.Report(quote.place + ": there is no " + what + " " + quote.text);
    };
    if (IsGivenTo(quote, {"Tr", "GetStringForTableKey", "TDLanguageTable::Get", "TDLanguageTable::GetFormat"}) &&
        !TDLanguageTable::TryGet(quote.text))
        missing("key");
    if (IsGivenTo(quote, {"FindSprite", "Sprites::Find"}) && !Assets::Find(AssetKind::Sprite, quote.text))
        missing("sprite");
    if (IsGivenTo(quote, {"PlaySound", "PlayBg"}) && !Assets::Find(AssetKind::Sound, quote.text)) missing("sound");
}

void CheckUsed(Lint& lint, const Vocabulary& vocabulary, AssetKind kind, const std::string& what) {
    // Only the part before the first '@' has to be spelled, so "Icon@2" counts as used when "Icon"
    // is.
    for (const std::string& name : Assets::Names(kind))
        if (!vocabulary.CanSpell(Split(name, '@').front())) lint.Report("nothing uses the " + what + " " + name);
}

void CheckWords(Lint& lint, const Vocabulary& vocabulary) {
    for (const Brask::TDLanguage* word : TDLanguageTable::dataList()) {
        if (!vocabulary.CanSpell(word->id)) lint.Report("content/words: nothing uses the key " + word->id);
        if (HasChinese(word->value)) lint.Report("content/words: the English of " + word->id + " has Chinese in it");
    }
}

} // namespace

void CheckNames(Lint& lint) {
    std::vector<Quote> quotes = ReadQuotes(lint.project());
    for (const Quote& quote : quotes) CheckAskedFor(lint, quote);

    // A panel's template may be named after its id.
    for (const auto panel : EnumValues<Moxhaven::Game::UIID>()) quotes.push_back({EnumName(panel), "", "", ""});
    const Vocabulary vocabulary(quotes);
    CheckUsed(lint, vocabulary, AssetKind::Sprite, "sprite");
    CheckUsed(lint, vocabulary, AssetKind::Sound, "sound");
    CheckUsed(lint, vocabulary, AssetKind::Template, "template");
    CheckWords(lint, vocabulary);
}
