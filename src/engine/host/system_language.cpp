/*
 * Turns a locale name into a SystemLanguage. The name is cut down to its language code; Chinese is
 * split by region, a few codes share another's entry, and the rest are looked up in kCodes, where
 * the position is the enum's number. The table and the enum must therefore change together.
 */
#include "engine/host/system_language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

/// In the order of SystemLanguage.
constexpr std::array<std::string_view, 40> kCodes = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                                     "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                                     "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
                                                     "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" gives "pt", and a list such as "de:fr" gives its first entry, "de".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
    if (code == "zh") {
        // For a bare "zh" this is empty, which counts as simplified.
        const std::string_view region = locale.substr(2, 3);
        const bool traditional = region == "_TW" || region == "_HK" || region == "_MO";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (code == "nn" || code == "no") return SystemLanguage::Norwegian;
    if (code == "hr" || code == "bs") return SystemLanguage::SerboCroatian;
    const auto found = std::ranges::find(kCodes, code);
    // "fr" is at index 14, the number of French.
    return found == kCodes.end() ? SystemLanguage::Unknown : static_cast<SystemLanguage>(found - kCodes.begin());
}

SystemLanguage LanguageOfEnvironment() {
    // The first variable that is not empty decides, even if its language turns out to be Unknown.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return LanguageOfLocale(value);
    return SystemLanguage::English;
}
