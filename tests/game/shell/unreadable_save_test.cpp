// Saves that decipher and parse, but hold values that the game cannot use. Each is a real sect that the bot played,
// changed in one place; the game must reach its main menu with all the rest kept.
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "dev/driver.h"
#include "dev/game_start.h"
#include "dev/monkey/save_audit.h"
#include "dev/node_query.h"
#include "engine/host/preferences.h"
#include "framework/runtime/save/data_record.h"
#include "framework/runtime/save/encrypt_util.h"
#include "game/model/define.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/save/game_data_handler.h"
#include "game/shell/save/game_data_mgr.h"
#include "support/bot_sect.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Moxhaven::Game;
namespace fs = std::filesystem;

std::string Decipher(const std::string& bytes) {
    return Brask::EncryptUtil::UnAesStr(bytes, "plumbravoqt", "tenmagolirp");
}
std::string Encipher(const std::string& json) {
    return Brask::EncryptUtil::AesStr(json, "plumbravoqt", "tenmagolirp");
}

/// A sect of two days' play.
const fs::path& TwoDaysSect() {
    static const fs::path data = BotSect(2, "en");
    return data;
}

fs::path SaveIn(const fs::path& dataDir) {
    for (const fs::path& file : fs::directory_iterator(dataDir / "cache"))
        if (!file.has_extension()) return file;
    throw std::runtime_error("no save in " + dataDir.string());
}

/// What must outlive a bad value: the sect's name, its people, its buildings and its stock.
struct Sect {
    std::string name;
    size_t disciples = 0, seats = 0;
    int levels = 0;
    int64_t stock = 0;
    /// What play has earned so far, which a bad value must not raise: a damaged save pays nothing.
    int64_t coins = 0, food = 0, experience = 0;

    static Sect Now() {
        const ClanData& clan = Clan();
        Sect sect{.name = clan.clanName,
                  .disciples = clan.ownedCharacterData.characterList.size(),
                  .seats = clan.GetPracticeFieldData().size() + clan.GetKungfuLibraryData().size() +
                           clan.GetPatrolRoomData().size(),
                  .coins = Player().GetCoinNum(),
                  .food = Player().GetFoodNum()};
        for (const auto& facility : clan.GetAllFacility()) sect.levels += facility->level;
        for (const auto& prop : clan.GetPropList()) sect.stock += prop.Number;
        for (const auto& disciple : clan.ownedCharacterData.characterList)
            sect.experience += int64_t{disciple->level} * 1'000'000 + disciple->curExp;
        return sect;
    }
    bool operator==(const Sect& other) const {
        return std::tie(name, disciples, seats, levels, stock) ==
               std::tie(other.name, other.disciples, other.seats, other.levels, other.stock);
    }
    /// All of it, earnings too.
    bool IsWhole(const Sect& other) const {
        return *this == other &&
               std::tie(coins, food, experience) == std::tie(other.coins, other.food, other.experience);
    }
};

std::ostream& operator<<(std::ostream& out, const Sect& sect) {
    return out << Format("{0}: {1} disciples, {2} seats, levels {3}, stock {4}; coins {5}, food {6}, experience {7}",
                         sect.name, sect.disciples, sect.seats, sect.levels, sect.stock, sect.coins, sect.food,
                         sect.experience);
}

/// One start of the game: the sect as the file held it, as the world began (once the systems have capped what they
/// read and paid for the time away), and after ten seconds of play. What a save kept is measured as the world began and
/// what play paid from the reading, so that nothing depends on how far play had gone when the file was written: a
/// gathering left a second short of its end ends in the next start.
struct Start {
    Sect read, began, played;

    /// What play paid for each of `earned`, against another start of the same sect. A value that a bad save took
    /// from a new game earns from another base: it may end above the sound sect's, or gain more where the sound sect
    /// was full, but not both.
    bool EarnedNoMoreThan(const Start& other) const {
        const auto within = [&](int64_t Sect::*earned) {
            return played.*earned - read.*earned <= other.played.*earned - other.read.*earned ||
                   played.*earned <= other.played.*earned;
        };
        return within(&Sect::coins) && within(&Sect::food) && within(&Sect::experience);
    }
};

std::ostream& operator<<(std::ostream& out, const Start& start) {
    return out << "read " << start.read << "\nbegan " << start.began << "\nplayed " << start.played;
}

/// The value at a path of member names and list indexes, changed by `change` in a copy of the document.
Json Edit(const Json& json, std::string_view path, const std::function<void(Json&)>& change) {
    if (path.empty()) {
        Json changed = json;
        change(changed);
        return changed;
    }
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash),
                           rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (json.IsArray()) {
        Json::Array elements = json.AsArray();
        Json& element = elements.at(std::stoul(std::string(step)));
        element = Edit(element, rest, change);
        return elements;
    }
    Json::Object members = json.AsObject();
    auto member = std::ranges::find(members, step, &Json::Member::name);
    if (member == members.end()) member = members.insert(member, {std::string(step), Json()});
    member->value = Edit(member->value, rest, change);
    return members;
}

using Mutation = std::function<Json(const Json&)>;

Mutation Set(const std::string& path, Json value) {
    return [=](const Json& save) { return Edit(save, path, [&](Json& json) { json = value; }); };
}

/// Sets a member of the first weapon in the storehouse. A bot that wore every weapon it found leaves none there, and
/// then the weapon is one of that member alone.
Mutation InTheFirstWeapon(const std::string& member, const Json& value) {
    return [=](const Json& save) {
        const Json stocked = Edit(save, "clanData/inventoryData/armsDBDataList", [](Json& arms) {
            if (!arms.IsArray() || arms.AsArray().empty()) arms = Json::Array{Json(Json::Object{})};
        });
        return Set("clanData/inventoryData/armsDBDataList/0/" + member, value)(stocked);
    };
}

/// Takes the last step of the path away, or repeats it.
Mutation Reshape(const std::string& path, bool repeat) {
    return [=](const Json& save) {
        const size_t slash = path.rfind('/');
        const std::string name = path.substr(slash + 1);
        return Edit(save, path.substr(0, slash), [&](Json& parent) {
            if (parent.IsArray()) {
                Json::Array elements = parent.AsArray();
                const auto at = elements.begin() + std::stoi(name);
                repeat ? void(elements.insert(at, *at)) : void(elements.erase(at));
                parent = elements;
                return;
            }
            Json::Object members = parent.AsObject();
            const auto at = std::ranges::find(members, name, &Json::Member::name);
            repeat ? void(members.push_back(*at)) : void(members.erase(at));
            parent = members;
        });
    };
}
Mutation Remove(const std::string& path) {
    return Reshape(path, false);
}
Mutation Repeat(const std::string& path) {
    return Reshape(path, true);
}

struct Case {
    const char* what;
    Mutation mutation;
    /// The value that the log must name as unreadable, and the file set aside; null for a sound save.
    const char* unreadable;
    /// What that costs the sect.
    std::function<void(Sect&)> loss = [](Sect&) {};
    /// A level that the save changed earns more, or sooner, as it would in play.
    bool earnsMore = false;
};

class UnreadableSaveTest : public testing::Test, public Object {
protected:
    UnreadableSaveTest() {
        Console::AddListener({this, [this](Console::Severity severity, std::string_view line) {
                                  if (severity >= Console::Severity::Error) m_Errors.emplace_back(line);
                              }});
    }

    /// Plays the sect from a copy with that save as far as the main menu, or answers nothing.
    std::optional<Start> Open(const std::string& save) {
        fs::remove_all(m_Data.path() / "data");
        fs::copy(TwoDaysSect(), m_Data.path() / "data", fs::copy_options::recursive);
        Files::WriteSafely(SaveIn(m_Data.path() / "data"), save);
        return Reopen();
    }

    /// The same on the files that the last run left.
    std::optional<Start> Reopen() {
        m_Errors.clear();
        Driver driver({.dataDir = m_Data.path() / "data", .now = m_Now});
        Start start;
        try {
            driver.Boot();
            constexpr double kPatience = 30;
            if (!driver.WaitUntil([] { return GameDataHandler::GetGameData() != nullptr; }, kPatience))
                throw std::runtime_error("the save was never read");
            if (GameplayMgr::S().isGameStart()) throw std::runtime_error("the game started as the save was read");
            start.read = Sect::Now();
            if (!driver.WaitUntil([] { return GameplayMgr::S().isGameStart(); }, kPatience))
                throw std::runtime_error("the game never started");
            start.began = Sect::Now();
            ReachMainMenu(driver);
            driver.Wait(10);
            AuditSave();
        } catch (const std::exception& error) {
            m_Errors.emplace_back(error.what());
            return std::nullopt;
        }
        start.played = Sect::Now();
        m_Preferences = {Preferences::GetString("DataRecord"), Preferences::GetInt(GameplayMgr::FIRST_GIFT_KEY),
                         Preferences::GetString("sign_key_week_1298")};
        driver.Quit();
        return start;
    }

    /// The lines that say a saved value could not be read.
    std::vector<std::string> Unreadable() const {
        std::vector<std::string> lines;
        std::ranges::copy_if(m_Errors, std::back_inserter(lines),
                             [](const std::string& line) { return Contains(line, "is taken as in a new game"); });
        return lines;
    }

    TemporaryFolder m_Data;
    DateTime m_Now;
    std::vector<std::string> m_Errors;
    /// The tutorial's progress, the first gift and the day of the last sign-in.
    std::tuple<std::string, int, std::string> m_Preferences;
};

TEST_F(UnreadableSaveTest, EveryMutationReachesTheMenuWithTheRestKept) {
    const std::string original = Files::Read(SaveIn(TwoDaysSect()));
    const Json save = Json::Parse(Decipher(original));
    m_Now = DateTime::UnixEpoch().AddSeconds(std::stod(save["playerInfoData"]["lastPlayTime"].AsString()) + 60);
    const int64_t firstStack = save["clanData"]["inventoryData"]["propList"].AsArray().at(0)["Number"].AsInteger();
    const auto facilityLevel = [&](size_t index) {
        return save["clanData"]["ownedFacilityData"]["facilityList"].AsArray().at(index)["level"].AsInteger();
    };
    const auto newFacility = [=](size_t index) { return [=](Sect& sect) { sect.levels -= facilityLevel(index) - 1; }; };
    const auto oneDiscipleFewer = [](Sect& sect) { --sect.disciples; };
    const auto noFirstStack = [=](Sect& sect) { sect.stock -= firstStack; };

    const Case cases[] = {
        {"as the bot left it", [](const Json& json) { return json; }, nullptr},
        // Numbers.
        {"coins in letters", Set("playerInfoData/coinNumStr", "abc"), "playerInfoData.coinNumStr"},
        {"coins above 2^63", Set("playerInfoData/coinNumStr", "9223372036854775808"), "coinNumStr"},
        {"coins below nothing", Set("playerInfoData/coinNumStr", "-7"), "coinNumStr"},
        {"food beyond an int", Set("playerInfoData/foodNum", int64_t{1} << 40), "playerInfoData.foodNum"},
        {"food as a fraction", Set("playerInfoData/foodNum", 2.5), "foodNum"},
        {"a negative stack", Set("clanData/inventoryData/propList/0/Number", -5), "propList[0].Number", noFirstStack},
        {"an empty stack", Set("clanData/inventoryData/propList/0/Number", 0), "propList[0].Number", noFirstStack},
        {"a stack above its top", Set("clanData/inventoryData/propList/0/Number", 100'000), "Number", noFirstStack},
        // Dates.
        {"last play in letters", Set("playerInfoData/lastPlayTime", "xyz"), "playerInfoData.lastPlayTime"},
        {"last play past the calendar", Set("playerInfoData/lastPlayTime", "999999999999999"), "lastPlayTime"},
        {"first play in letters", Set("playerInfoData/firstPlayTime", "yesterday"), nullptr},
        {"a countdown's end on the 45th", Set("countdownData/countdownerData/0/EndTime", "2026-13-45 25:61:00"),
         nullptr},
        {"a countdown's start in the year 9999",
         Set("countdownData/countdownerData/0/startTime", "9999-12-31 23:59:59"), nullptr},
        {"a gathering's end in letters", Set("countdownData/countdownerData/1/EndTime", "later"), nullptr},
        {"a work's start in letters", Set("countdownData/countdownerData/3/startTime", "earlier"), nullptr},
        {"a work's end in letters", Set("countdownData/countdownerData/3/EndTime", "later"), nullptr},
        {"the kitchen's countdown in letters", Set("playerInfoData/FoodCoundDownTime", "soon"), "FoodCoundDownTime"},
        {"the food refills' base in letters", Set("playerInfoData/FoodRefreshRecordingTime", "dawn"),
         "playerInfoData.FoodRefreshRecordingTime"},
        {"the lobby's building time in letters", Set("playerInfoData/recruitData/lobbyBuildTime", "soon"), nullptr},
        {"a seat's start in letters", Set("clanData/ownedPracticeFieldData/practiceFieldDBDatas/0/startTime", "now"),
         nullptr},
        {"a reader's start in letters", Set("clanData/ownedKungfuLibraryData/kungfuLibraryDBDatas/0/startTime", "now"),
         nullptr},
        // Lists.
        {"a disciple as a text", Set("clanData/ownedCharacterData/characterList/1", "侠客"), "characterList[1]",
         oneDiscipleFewer},
        {"the countdowns as an object", Set("countdownData/countdownerData", Json::Object{}),
         "countdownData.countdownerData"},
        {"a kungfu as a number", Set("clanData/kongfuData/unlockedKongfuTypeList", Json::Array{Json(1001), Json(7)}),
         "unlockedKongfuTypeList[1]"},
        // Missing, extra and repeated members.
        // A seat's time goes with its building's level: at a new game's levels, lessons the sound sect still gives end.
        {"no facilities", Remove("clanData/ownedFacilityData"), nullptr, [](Sect& sect) { sect.levels = 18; }, true},
        {"no lobby", Remove("clanData/ownedFacilityData/facilityList/0"), nullptr, newFacility(0)},
        {"no last play", Remove("playerInfoData/lastPlayTime"), nullptr},
        {"no player", Remove("playerInfoData"), nullptr},
        {"a disciple without a level", Remove("clanData/ownedCharacterData/characterList/0/level"), nullptr},
        {"the player as nothing", Set("playerInfoData", nullptr), "playerInfoData"},
        {"an extra member", Set("clanData/inventoryData/gold", 5), nullptr},
        {"a repeated member", Repeat("playerInfoData/foodNum"), nullptr},
        {"a repeated disciple", Repeat("clanData/ownedCharacterData/characterList/0"), "characterList[1]"},
        {"a repeated facility", Repeat("clanData/ownedFacilityData/facilityList/0"), "facilityList[1]"},
        {"a repeated stack", Repeat("clanData/inventoryData/propList/0"), "propList[1]"},
        {"a repeated seat", Repeat("clanData/ownedPracticeFieldData/practiceFieldDBDatas/0"),
         "practiceFieldDBDatas[1]"},
        // Wrong types.
        {"the name as a number", Set("clanData/clanName", 42), "clanData.clanName",
         [](Sect& sect) { sect.name.clear(); }},
        {"a switch as a text", Set("playerInfoData/messagePush", "yes"), "playerInfoData.messagePush"},
        {"the player as a list", Set("playerInfoData", Json::Array{}), "playerInfoData"},
        {"a state in words", Set("clanData/ownedCharacterData/characterList/0/characterStateId", "Work"),
         "characterList[0].characterStateId", oneDiscipleFewer},
        {"a quality beyond its kinds", Set("clanData/ownedCharacterData/characterList/0/quality", 99),
         "characterList[0].quality", oneDiscipleFewer},
        {"a facility state beyond its kinds", Set("clanData/ownedFacilityData/facilityList/2/facilityState", 7),
         "facilityList[2].facilityState", newFacility(2)},
        {"a weapon of class 99", InTheFirstWeapon("ClassID", 99), "armsDBDataList[0].ClassID"},
        // Levels beyond the tables, which those who read them cap.
        {"the lobby at level 999", Set("clanData/ownedFacilityData/facilityList/0/level", 999), nullptr,
         [=](Sect& sect) { sect.levels += Define::FACILITY_MAX_LOBBY - facilityLevel(0); }, true},
        {"the lobby at level 0", Set("clanData/ownedFacilityData/facilityList/0/level", 0), nullptr,
         [=](Sect& sect) { sect.levels += 1 - facilityLevel(0); }},
        {"a disciple at level -3", Set("clanData/ownedCharacterData/characterList/0/level", -3),
         "characterList[0].level", oneDiscipleFewer},
        {"a disciple at level 99999", Set("clanData/ownedCharacterData/characterList/0/level", 99999), nullptr,
         [](Sect&) {}, true},
        {"a kungfu at level 999", Set("clanData/ownedCharacterData/characterList/0/kongfuDatas/0/level", 999), nullptr},
        {"a chapter's level 99999", Set("playerInfoData/chapterDataList/0/level", 99999), nullptr},
        {"the library at level 999", Set("clanData/kongfuData/kongfuLibraryLevel", 999), nullptr},
    };
    const std::optional<Start> kept = Open(original);
    ASSERT_TRUE(kept) << m_Errors.front();
    const auto preferences = m_Preferences;

    for (const auto& [what, mutation, unreadable, loss, earnsMore] : cases) {
        SCOPED_TRACE(what);
        const std::string damaged = Encipher(mutation(save).ToString());
        Sect expected = kept->began;
        loss(expected);
        const std::optional<Start> start = Open(damaged);
        if (!start) {
            ADD_FAILURE() << "stranded or unsound: " << m_Errors.back();
            continue;
        }
        EXPECT_EQ(start->began, expected);
        EXPECT_TRUE(earnsMore || start->EarnedNoMoreThan(*kept)) << *start << "\nearned more than\n" << *kept;
        EXPECT_EQ(m_Preferences, preferences) << "the tutorial, the first gift or the sign-in were forgotten";

        const std::vector<std::string> lines = Unreadable();
        const fs::path aside = SaveIn(m_Data.path() / "data").string() + ".damaged-1";
        if (unreadable) {
            EXPECT_EQ(lines.size(), 1) << "one line for the one value: " << Join(lines, "\n");
            EXPECT_TRUE(lines.size() == 1 && Contains(lines[0], unreadable)) << unreadable;
            EXPECT_EQ(Files::ReadIfPresent(aside), damaged);
        } else {
            EXPECT_EQ(lines, std::vector<std::string>());
            EXPECT_FALSE(fs::exists(aside));
        }
        const std::optional<Start> again = Reopen();
        EXPECT_TRUE(again && again->read.IsWhole(start->played))
            << (again ? again->read : Sect()) << "\nread back, where the run before ended with\n"
            << start->played;
        EXPECT_EQ(Unreadable(), std::vector<std::string>()) << "and it was written whole";
    }
    std::cout << std::size(cases) << " saves tried\n";
}

} // namespace
