/*
 * Translates texts and fills their places, falling back on the text it was given when either step
 * fails.
 */
#include "framework/data/language/tr.h"

#include "framework/data/language/language_table.h"
#include "framework/runtime/core/log.h"

namespace Brask {

std::string Tr(std::string_view text) {
    // A row with an empty value counts as untranslated, so the original text shows.
    const TDLanguage* row = TDLanguageTable::Find(text);
    return row && !row->value.empty() ? row->value : std::string(text);
}

std::string FillPlaces(const std::string& text, const Args& args) {
    try {
        return FormatArgs(text, args);
    } catch (const std::exception& failure) {
        Log::e("Cannot format \"{0}\": {1}", text, failure.what());
        return text;
    }
}

} // namespace Brask
