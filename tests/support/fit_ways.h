#pragma once

#include "base/text.h"
#include "dev/text_fit.h"
#include "engine/host/system_language.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Moxhaven {

/// A language and a screen that the tours are played on.
struct FitWay {
    SystemLanguage language;
    int width, height;
};

/// For `INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(kFitWays), FitWayName)`.
inline constexpr FitWay kFitWays[] = {
    {SystemLanguage::English, 720, 1280},           {SystemLanguage::English, 720, 1680},
    {SystemLanguage::English, 960, 1280},           {SystemLanguage::ChineseSimplified, 720, 1280},
    {SystemLanguage::ChineseSimplified, 720, 1680}, {SystemLanguage::ChineseSimplified, 960, 1280}};

inline std::string FitWayName(const testing::TestParamInfo<FitWay>& way) {
    return fmt::format("{}{}x{}", way.param.language == SystemLanguage::English ? "en" : "zh", way.param.width,
                       way.param.height);
}

/// As a cell sets the text, at the smallest letter allowed.
inline float WidthAtTheSmallestLetter(const std::string& text) {
    const Ref<Node> node = Node::Create("Measure");
    Text& measure = *node->AddComponent<Text>();
    measure.SetFontSize(TextFit::kSmallestLetter);
    measure.SetText(text);
    const float width = measure.preferredWidth();
    node->Destroy();
    return width;
}

/// The faults of the screen that concern one of the texts shown, headed by where they were found.
inline std::string FaultsNaming(const std::vector<std::string>& shown, std::string_view where) {
    std::string faults;
    for (const std::string& fault : TextFit::Faults())
        if (std::ranges::any_of(shown, [&](const std::string& text) { return Contains(fault, text); }))
            faults += fault + "\n";
    return faults.empty() ? "" : std::string(where) + ":\n" + faults;
}

} // namespace Moxhaven
