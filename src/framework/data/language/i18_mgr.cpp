/*
 * Settles one language and spreads it. Init and SwitchLanguage both go through
 * CheckLanguageEnvironment, which reads the stored choice or the device's language into m_Language
 * and hands the matching code to SetLang. SetLang derives the prefix that picks the language
 * table's file and sets the language of the pictures.
 */
#include "framework/data/language/i18_mgr.h"

#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/data/language/auto_translation.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"

#include <array>

namespace Brask {

namespace {

/// In the order of `SystemLanguage`.
constexpr std::array kCodes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da",     "nl", "en",
                            "et", "fo", "fu", "fr", "de", "el", "he", "hu",      "is",     "id", "it",
                            "ja", "ko", "lv", "lt", "nn", "pl", "pt", "ro",      "ru",     "sr", "sk",
                            "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant"};
// The enum's number is the index here, so a language added without its code stops the build. Only
// the count is checked, not the order.
static_assert(kCodes.size() == static_cast<size_t>(SystemLanguage::Unknown));

} // namespace

void I18Mgr::Init() {
    CheckLanguageEnvironment();
    Log::i("Init[I18Mgr]");
}

void I18Mgr::CheckLanguageEnvironment() {
    const int stored = Preferences::GetInt(LAN_KEY, -1);
    m_Language = stored < 0 ? Application::systemLanguage() : static_cast<SystemLanguage>(stored);
    if (m_Language == SystemLanguage::Unknown) m_Language = SystemLanguage::English;
    // A stored number beyond the table leaves the prefix as it was.
    if (const auto number = static_cast<size_t>(m_Language); number < kCodes.size()) SetLang(kCodes[number]);
}

void I18Mgr::SwitchLanguage(SystemLanguage language) {
    if (language == m_Language) return;
    // Stored first, because the next call reads the choice back from the preferences.
    Preferences::SetInt(LAN_KEY, static_cast<int>(language));
    CheckLanguageEnvironment();
    EventSystem::S().Send(EngineEventID::OnLanguageChange);
}

void I18Mgr::SetLang(std::string_view lan) {
    const size_t underscore = lan.find('_');
    // "zh_Hans" gives "zh"; "en" has no underscore and is taken whole.
    m_LanguagePrefix = ToLower(underscore == 0 ? lan : lan.substr(0, underscore));
    // Pictures follow the texts: all but readers of Chinese get English.
    Assets::SetLanguage(m_LanguagePrefix == "zh" || m_LanguagePrefix == "tw" ? "zh" : "en");
    // Also what was built before the language was known, such as the sect at boot.
    AutoTranslation::FollowLanguageInPictures();
}

} // namespace Brask
