// The sects that the bot plays for the tests that play on one. Under ctest each is made in a test of its own, which
// those tests wait for, so that side by side their time is their own play and not the bot's.

#include "support/bot_sect.h"
#include "support/sanitizer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Sect {
    int days;
    const char* language;
};

class BotSectMade : public testing::TestWithParam<Sect> {};

TEST_P(BotSectMade, HoldsTheBotsSave) {
    const auto [days, language] = GetParam();
    if (kSanitized && days > 4) GTEST_SKIP() << "A month of play is too long for the bot under a sanitizer.";
    const std::filesystem::path data = BotSect(days, language);
    EXPECT_FALSE(std::filesystem::is_empty(data / "cache")) << data;
}

INSTANTIATE_TEST_SUITE_P(ForTheTests, BotSectMade, testing::Values(Sect{2, "en"}, Sect{4, "zh"}, Sect{40, "en"}),
                         [](const testing::TestParamInfo<Sect>& info) {
                             return fmt::format("{}days_{}", info.param.days, info.param.language);
                         });

} // namespace
