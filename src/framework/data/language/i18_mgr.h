// Decides the language: the player's stored choice, or else the device's.
#pragma once

#include "engine/host/system_language.h"
#include "framework/runtime/core/singleton.h"

#include <string>

namespace Brask {

class I18Mgr : public TSingleton<I18Mgr> {
public:
    /// The preference that holds the choice; absent or negative for the device's language.
    static constexpr char LAN_KEY[] = "lan_key";

    void Init();
    void CheckLanguageEnvironment();
    /// Stores the choice and announces it, upon which the table module reloads the texts.
    void SwitchLanguage(SystemLanguage language);
    /// Takes the prefix from a code such as "zh_Hans".
    void SetLang(std::string_view lan);

    SystemLanguage language() const { return m_Language; }
    /// Picks the language table's file; empty until a language is recognised.
    const std::string& langugePrefix() const { return m_LanguagePrefix; }

private:
    SystemLanguage m_Language = SystemLanguage::Unknown;
    std::string m_LanguagePrefix;
};

} // namespace Brask
