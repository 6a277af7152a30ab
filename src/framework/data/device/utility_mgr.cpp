/*
 * Finds a ratio by the name of the system language. The singleton copies the static table into a
 * map when it is initialised, and `getRatio` then only reads that map.
 */
#include "framework/data/device/utility_mgr.h"

#include "engine/host/application.h"
#include "framework/runtime/android/android_extensions.h"
#include "framework/runtime/core/log.h"

namespace Brask {

const std::vector<std::pair<float, std::vector<std::string>>>& DataAnalysisDefine::countryRatioDic() {
    static const std::vector<std::pair<float, std::vector<std::string>>> ratios = {
        {1.0f, {"Dutch", "English", "German", "Swedish", "German", "Dutch", "Japanese", "Norwegian", "Danish"}},
        {0.6f, {"ChineseTraditional", "Icelandic", "English", "French", "Finnish", "Spanish"}},
        {0.36f,
         {"Korean", "Spanish", "Portuguese", "Estonian", "Slovenian", "Latvian", "Italian", "Greek", "Bulgarian"}},
        {0.1f,
         {"Romanian", "Belarusian", "Polish", "Slovak", "Czech", "SerboCroatian", "Indonesian", "Hungarian", "Russian",
          "Ukrainian"}},
    };
    return ratios;
}

void UtilityMgr::Vibrate() {
    CustomVibration::Vibrate();
}

void UtilityMgr::InitCountryRatio() {
    for (const auto& [ratio, languages] : DataAnalysisDefine::countryRatioDic()) {
        // `emplace` does not overwrite, so the order of the table decides: "Spanish" stands under
        // 0.6 and 0.36 and gets 0.6. Moving a row can therefore change a ratio.
        for (const std::string& language : languages) ratioDic.emplace(language, ratio);
    }
}

float UtilityMgr::getRatio() const {
    constexpr float UNLISTED_RATIO = 0.1f;
    // The table's spelling must equal the enum's names exactly, or the language counts as
    // unlisted.
    const std::string language = EnumName(Application::systemLanguage());
    const bool isListed = ratioDic.contains(language);
    const float ratio = isListed ? ratioDic.at(language) : UNLISTED_RATIO;
    // An unlisted language gets the same 0.1 as the lowest row, so only the log text tells the two
    // apart.
    Log::i(Concat(isListed ? "lang ==>" : "nodic lang ==>", language, "ratio ==>", ratio));
    return ratio;
}

} // namespace Brask
