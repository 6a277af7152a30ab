#pragma once

// The languages that a device can be set to. The numbers are stored in the player's preferences.

#include "base/enum_names.h"

#include <string_view>

NAMED_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown)

/// The language of a locale name such as "zh_CN.UTF-8"; English for the plain "C" locale.
SystemLanguage LanguageOfLocale(std::string_view locale);
/// The language that the user's environment asks for.
SystemLanguage LanguageOfEnvironment();
