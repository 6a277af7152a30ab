/*
 * Turns the table of ratios, each with its languages, round into a map by language, so that
 * getRatio needs a single look-up.
 */
#include "services/platform/analytics/utility_mgr.h"

#include "engine/host/application.h"
#include "framework/runtime/android/vibration.h"
#include "framework/runtime/core/log.h"
#include "services/platform/analytics/data_analysis_define.h"

namespace Brask {

void UtilityMgr::InitCountryRatio() {
    for (const auto& [ratio, languages] : DataAnalysisDefine::countryRatioDic) {
        // The keys are views, so the texts in countryRatioDic must outlive ratioDic.
        for (const std::string_view language : languages) ratioDic.emplace(language, ratio);
    }
}

float UtilityMgr::getRatio() const {
    // Also the answer for every language while ratioDic is still empty, before InitCountryRatio
    // has run.
    constexpr float UNLISTED_RATIO = 0.1f;
    const std::string language = EnumName(Application::systemLanguage());
    const auto listed = ratioDic.find(language);
    const float ratio = listed == ratioDic.end() ? UNLISTED_RATIO : listed->second;
    Log::i(Concat(listed == ratioDic.end() ? "nodic lang ==>" : "lang ==>", language, "ratio ==>", ratio));
    return ratio;
}

void UtilityMgr::Vibrate() { CustomVibration::Vibrate(); }

} // namespace Brask
