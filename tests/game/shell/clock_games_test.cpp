// Games with the clock, played on a sect that the bot has built over four days, against the same play without them.

#include "base/files.h"
#include "base/json/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "dev/driver.h"
#include "dev/game_start.h"
#include "dev/script_player.h"
#include "framework/runtime/save/data_class_handler.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/facilities/countdown/countdown_system.h"
#include "support/bot_sect.h"
#include "support/temporary_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

namespace fs = std::filesystem;

/// The bot's four days begin on the morning of 2 March; its last sitting ends at about 22:11 on the 5th.
const DateTime kThatEvening{2026, 3, 5, 22, 15};
const DateTime kAfterMidnight{2026, 3, 6, 0, 5};

/// Each value by where it stands: ".clanData.inventoryData.propList[3].Number", or a preference's name.
using Values = std::map<std::string, std::string>;

void Flatten(const Json& json, const std::string& path, Values& values) {
    if (json.IsObject()) {
        for (const Json::Member& member : json.AsObject()) Flatten(member.value, path + "." + member.name, values);
    } else if (json.IsArray()) {
        for (size_t i = 0; i < json.AsArray().size(); ++i)
            Flatten(json.AsArray()[i], fmt::format("{}[{}]", path, i), values);
    } else {
        values[path] = json.ToString();
    }
}

/// What play leaves: the save as it stands, and the preferences as they were written.
struct Outcome {
    Values save, preferences;
};

Values ReadPreferences(const fs::path& file) {
    Values values;
    for (const std::string& line : Split(Files::Read(file), '\n')) {
        const std::vector<std::string> parts = Split(line, '\t');
        if (parts.size() == 3) values[parts[1]] = parts[2];
    }
    return values;
}

/// "where: as plainly played -> as played with the clock", for each value that differs.
std::vector<std::string> Differences(const Values& plain, const Values& played) {
    std::vector<std::string> differences;
    const auto valueIn = [](const Values& values, const std::string& key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string("(none)") : found->second;
    };
    Values keys = plain;
    keys.insert(played.begin(), played.end());
    for (const auto& [key, _] : keys) {
        if (valueIn(plain, key) != valueIn(played, key))
            differences.push_back(fmt::format("{}: {} -> {}", key, valueIn(plain, key), valueIn(played, key)));
    }
    return differences;
}

/// The bot leaves work cooling down, food buffs, collectables filling and food short of its limit. This sets the forge
/// and the herb garden to work as well, for a quarter of an hour, unless they are at work already.
void SetTheWorkshopsGoing() {
    for (const auto& [kind, id] : {std::pair{"ForgeHousePanel", 501}, {"BaicaohuPanel", 101}}) {
        if (!Moxhaven::Game::CountdownSystem::S().IsActive(kind, id))
            Moxhaven::Game::CountdownSystem::S().StartCountdownerWithMin(kind, id, 15);
    }
}

/// Plays the lines of `script` on a copy of the sect from `now`, in sittings that "restart [SECONDS]" separates.
Outcome Play(const fs::path& sect, DateTime now, std::string_view script) {
    const TemporaryFolder folder;
    fs::copy(sect, folder.path(), fs::copy_options::recursive);
    fs::remove(folder.path() / ".lock");

    std::vector<std::string> sittings(1);
    std::vector<double> away{0};
    std::vector<bool> killed;
    for (const std::string& line : Split(script, '\n')) {
        if (line.starts_with("restart") || line.starts_with("kill-restart")) {
            killed.push_back(line.starts_with("kill"));
            sittings.emplace_back();
            const std::vector<std::string> words = Split(line, ' ');
            away.push_back(words.size() > 1 ? ParseDouble(words[1]) : 0);
        } else {
            sittings.back() += line + '\n';
        }
    }
    Outcome outcome;
    for (size_t i = 0; i < sittings.size(); ++i) {
        Driver driver({.dataDir = folder.path(), .now = now.AddSeconds(away[i])});
        driver.Boot();
        ReachMainMenu(driver);
        if (i == 0) SetTheWorkshopsGoing();
        ScriptPlayer(driver, {}).Play(sittings[i]);
        if (i + 1 == sittings.size()) {
            for (const Json& root : Brask::DataClassHandlerBase::LoadedRoots()) Flatten(root, "", outcome.save);
        }
        if (i < killed.size() && killed[i]) { // as though the process ended here, with only what had been saved
            now = WallClock::Now();
            continue;
        }
        // The save keeps whole seconds of play, so a sitting ends on one, to come back to just where it was.
        const int64_t past = Brask::PlayClock::Now().ticks() % TimeSpan::kTicksPerSecond;
        if (past > 0) driver.Step(static_cast<double>(TimeSpan::kTicksPerSecond - past) / TimeSpan::kTicksPerSecond);
        driver.Quit();
        now = WallClock::Now();
    }
    outcome.preferences = ReadPreferences(folder.path() / "preferences.txt");
    return outcome;
}

/// The same lines without those that move the clock.
std::string WithoutClockMoves(std::string_view script) {
    std::string plain;
    for (const std::string& line : Split(script, '\n')) {
        if (!line.starts_with("move-clock")) plain += line + '\n';
    }
    return plain;
}

std::string Repeat(int times, std::string_view lines) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += lines;
    return repeated;
}

/// Everything that pays once a day, tried at the end: the sign-in, and the adverts for food.
constexpr const char* kClaims = R"(open SignInPanel
wait 1
tap-over SignInPanel/AcceptBtn
wait 2
open SupplementFoodPanel
wait 1
)";

struct ClockGame {
    const char* name;
    DateTime start;
    std::string script;
    /// Without one, the same script without its clock moves.
    std::string plain;
};

const ClockGame kGames[] = {
    {"a day back and a day forward, ten times", kThatEvening,
     Repeat(10, "move-clock -86400\nwait 1\nmove-clock 86400\nwait 1\n") + "wait 60\n"},
    {"a day back for an hour of play, and forward again", kThatEvening,
     "move-clock -86400\nwait 3600 0.5\nmove-clock 86400\nwait 60\n"},
    {"a day back across a restart, and forward across the next", kThatEvening,
     "wait 30\nmove-clock -86400\nrestart\nwait 1800 0.5\nmove-clock 86400\nrestart\nwait 60\n"},
    {"back across midnight and on again, minimised on either side", kAfterMidnight,
     std::string(kClaims) + "refills 0\nmove-clock -600\nbackground 60\nwait 30\nmove-clock 600\nbackground 60\n" +
         "wait 30\n"},
    {"two days forward and back, as against two days away", kThatEvening,
     "wait 30\nmove-clock 172800\nrestart\nmove-clock -172800\nwait 30\n", "wait 30\nrestart 172800\nwait 30\n"},
    {"a year forward, a restart, and back, as against a year away", kThatEvening,
     "wait 30\nmove-clock 31536000\nrestart\nmove-clock -31536000\nwait 30\n", "wait 30\nrestart 31536000\nwait 30\n"},
    {"two days forward, killed, and back, as against killed and two days away", kThatEvening,
     "wait 30\nmove-clock 172800\nwait 5\nkill-restart\nmove-clock -172800\nwait 30\n",
     "wait 30\nwait 5\nkill-restart 172800\nwait 30\n"},
    {"eight hours west between runs, and east again at the next", kThatEvening,
     "wait 30\nrestart -28800\nwait 600 0.5\nrestart 28800\nwait 30\n",
     "wait 30\nrestart\nwait 600 0.5\nrestart\nwait 30\n"},
    {"back across the start of the month and of the year, and on again", kThatEvening,
     "move-clock -432000\nwait 600 0.5\nmove-clock -5184000\nwait 600 0.5\nmove-clock 5616000\nwait 60\n"},
    {"a week back for a day of play, and forward again", kThatEvening,
     "move-clock -604800\nwait 86400 5\nmove-clock 604800\nwait 60\n"},
};

void PrintTo(const ClockGame& game, std::ostream* out) {
    *out << game.name;
}

class ClockGamesTest : public testing::TestWithParam<ClockGame> {};

TEST_P(ClockGamesTest, GainNothingAndLoseNothing) {
    const ClockGame& game = GetParam();
    const fs::path sect = BotSect(4, "zh");
    const std::string plainly = game.plain.empty() ? WithoutClockMoves(game.script) : game.plain;
    const Outcome plain = Play(sect, game.start, plainly + kClaims);
    const Outcome played = Play(sect, game.start, game.script + kClaims);
    EXPECT_THAT(Differences(plain.save, played.save), testing::IsEmpty());
    EXPECT_THAT(Differences(plain.preferences, played.preferences), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OnTheBotsSect, ClockGamesTest, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<ClockGame>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
