/*
 * Builds the table of script commands that act on the game itself, and holds the functions behind
 * them. Each function takes its arguments from the `CommandWords` in the order the table's usage
 * text gives them. Most go straight to the managers and the player's data and ignore the driver;
 * the few that have to play through the screen pass it on. Except for the save file written by
 * `save-set`, changes are made to the running game.
 */
#include "base/numbers.h"
#include "base/wall_clock.h"
#include "dev/commands.h"
#include "dev/facility_cheats.h"
#include "dev/game_start.h"
#include "dev/tutorial_player.h"
#include "device/ads/ad_networks.h"
#include "engine/host/preferences.h"
#include "framework/runtime/save/data_class_handler.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/recruit/recruit_model.h"
#include "game/disciples/world/character_controller.h"
#include "game/model/ui_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_handler.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tasks/challenge/chapter_mgr.h"
#include "game/tasks/rewards/reward_mgr.h"

#include <algorithm>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Moxhaven::Game;

void PrintSave(Driver&, CommandWords&) {
    // Each loaded root goes out as JSON on a line of its own; having none is an error, so a script
    // cannot take empty output for a save.
    const std::vector<Json> roots = Brask::DataClassHandlerBase::LoadedRoots();
    if (roots.empty()) throw std::runtime_error("no save is loaded yet");
    for (const Json& root : roots) std::cout << root.ToString() << '\n';
}

/// Writes the file alone, as another program might have left it; `kill-restart` then loads it.
void SetInSave(Driver&, CommandWords& words) {
    // Starts from the data in memory, not from the file, so progress not yet saved is written
    // along with the changed members.
    std::string text = JsonMapper::Write(GameDataHandler::data()).ToString();
    std::istringstream pairs(words.Rest());
    // Words are split at white space and pasted in as they stand: a text needs its own JSON quotes
    // and cannot contain a space.
    for (std::string member, value; pairs >> member >> value;) {
        // Matches a number, text, true, false or null, at any depth. For `coins 5`, `"coins":12`
        // becomes `"coins":5` wherever it occurs, while a member holding an object or a list is
        // left alone. The pattern allows no space after the colon, so it relies on compact JSON.
        const std::regex scalar("\"" + member + "\":(-?[0-9.eE+-]+|\"[^\"]*\"|true|false|null)");
        text = std::regex_replace(text, scalar, "\"" + member + "\":" + value);
    }
    const std::string& path = GameDataMgr::S().gameDataHandler().dataFilePath();
    // The edited text is parsed before the write begins, so an exception from the parser leaves
    // the old file in place.
    Brask::SerializeHelper::WriteJson(path, Json::Parse(text), GameDataHandler::ENCRY);
}

void Give(Driver&, CommandWords& words) {
    std::istringstream rewards(words.Rest());
    // Rewards are separated by white space and granted one by one, so those before a failing one
    // have already been given.
    for (std::string text; rewards >> text;) Require(RewardMgr::S().GetRewardBase(text).get()).AcceptReward(1);
}

void MoveClock(Driver&, CommandWords& words) {
    // The seconds are added to the present reading, so repeated moves add up and a negative number
    // goes back.
    WallClock::UseVirtual(WallClock::Now().AddSeconds(words.NextNumber()));
}

void Enrol(Driver&, CommandWords& words) {
    CharacterMgr& sect = *MainGameMgr::S().characterMgr();
    const int count = ParseInt(words.Next()), level = ParseInt(words.Next());
    for (int i = 0; i < count; ++i) {
        const CharacterItemPtr recruit = RecruitModel::GetMoreCharacterInfo(CharacterQuality::Normal);
        // The id is asked for anew in each round and set before the recruit joins, because the
        // later calls find the disciple by it.
        recruit->id = sect.GetMaxCharacterId();
        sect.AddCharacter(*recruit);
        sect.SpawnCharacterController(*recruit);
        // Adds the levels above the first: for level 10 it adds 9, and for level 1 it adds 0.
        sect.AddCharacterLevel(recruit->id, level - 1);
    }
}

/// A disciple by its id, or "lowest", the one of the lowest level: it is below the lobby's cap in any sect that has
/// room to grow, and so has a stage to rise to, whoever the bot happened to take in.
CharacterItemPtr DiscipleNamed(const std::string& who) {
    CharacterMgr& sect = *MainGameMgr::S().characterMgr();
    if (who != "lowest") return sect.GetCharacterItem(ParseInt(who));
    const std::vector<CharacterItemPtr>& all = sect.GetAllCharacterList();
    // Of several at the lowest level the first in the list is taken. An empty list gives null,
    // which `AddExperience` passes to `Require`.
    return all.empty() ? nullptr : *std::ranges::min_element(all, {}, &CharacterItem::level);
}

void AddExperience(Driver&, CommandWords& words) {
    // The disciple is read in a statement of its own, so the count is surely the next word.
    const CharacterItemPtr disciple = DiscipleNamed(words.Next());
    Require(disciple).AddCharacterExp(ParseInt(words.Next()));
}

void AddKungfuExperience(Driver&, CommandWords& words) {
    const Ref<CharacterController> disciple = MainGameMgr::S().characterMgr()->GetCharacterController(words.NextInt());
    Require(disciple).characterModel().DistributionKungfuExp(words.NextInt());
}

void Conquer(Driver&, CommandWords& words) {
    ChapterMgr& chapters = *MainGameMgr::S().chapterMgr();
    // The argument is the last chapter, counted from 1: `conquer 3` goes through chapters 1, 2 and
    // 3. Each one is added before its levels are passed.
    for (int chapter = 1, last = ParseInt(words.Next()); chapter <= last; ++chapter) {
        chapters.AddNewCheckpoint(chapter);
        for (const auto& [id, level] : *chapters.GetAllLevelConfigInfo(chapter)) chapters.PassCheckpoint(chapter, id);
    }
}

void OpenPanel(Driver&, CommandWords& words) {
    UIMgr::S().OpenPanel(ParseEnum<UIID>(words.Next()));
}

void SetPreference(Driver&, CommandWords& words) {
    const std::string key = words.Next(), value = words.Rest();
    // The value is the whole rest of the line, so a text may contain spaces. Whatever parses as an
    // integer is stored as one, even if it was meant as a text.
    if (const std::optional<int> number = TryParseInt(value))
        Preferences::SetInt(key, *number);
    else
        Preferences::SetString(key, value);
}

void SetAdSupply(Driver&, CommandWords& words) {
    // Both words name the same enum; the first goes to the mediation and the second to the
    // exchange.
    Device::SetMediationSupply(ParseEnum<Device::AdSupply>(words.Next()));
    Device::SetExchangeSupply(ParseEnum<Device::AdSupply>(words.Next()));
}

void SetCoins(Driver&, CommandWords& words) {
    Player().SetCoinNum(ParseLong(words.Next()));
}

void SetFood(Driver&, CommandWords& words) {
    PlayerData& player = Player();
    // Food is changed by a difference, not set: with 30 in hand, a wanted 50 adds 20 and a wanted
    // 10 takes 20 away.
    const int change = ParseInt(words.Next()) - player.GetFoodNum();
    change > 0 ? player.AddFoodNum(change) : player.ReduceFoodNum(-change);
}

void LeaveRefills(Driver&, CommandWords& words) {
    PlayerData& player = Player();
    // The day as the panel counts it, so that it renews nothing before tomorrow.
    player.SetFoodRefreshCount(CommonUIMethod::GetDeltaTime(player.GetFoodRefreshRecordingTime()) / 24);
    player.ResetFoodRefreshTimesToday();
    // Uses up the rest of the day's refills after the reset: leaving 2 makes
    // `FOOD_REFRESHES_A_DAY` - 2 calls, and leaving the full number or more makes none.
    for (int left = ParseInt(words.Next()); left < PlayerData::FOOD_REFRESHES_A_DAY; ++left) {
        player.SetFoodRefreshTimesToday();
    }
}

void RaiseFacility(Driver&, CommandWords& words) {
    // Taken before the call below, since C++ does not fix the order in which a call's arguments
    // are evaluated and the two words could be swapped.
    const auto type = ParseEnum<FacilityType>(words.Next());
    RaiseFacilityTo(type, ParseInt(words.Next()));
}

} // namespace

// An entry holds the name, the arguments as the help shows them, the explanation and the function.
// Keep the argument text in step with the order in which the function reads its words.
std::vector<Command> GameCommands() {
    return {
        {"start", "", "go from the logo through the consent to the main menu",
         [](Driver& driver, CommandWords&) { ReachMainMenu(driver); }},
        {"tutorial", "GUIDE", "press what the screen points at until that guide has finished",
         [](Driver& driver, CommandWords& words) { TutorialPlayer::PlayThrough(driver, words.NextInt()); }},
        {"tutorial-move", "", "make one such press",
         [](Driver& driver, CommandWords&) { TutorialPlayer::Move(driver); }},
        {"coins", "COUNT", "set the coins", SetCoins},
        {"food", "COUNT", "set the food", SetFood},
        {"refills", "COUNT", "leave that many of today's adverts for food", LeaveRefills},
        {"facility", "TYPE LEVEL", "build it and raise it to that level, for nothing", RaiseFacility},
        {"visit", "TYPE", "bring a facility into view and tap it",
         [](Driver& driver, CommandWords& words) { VisitFacility(driver, words.Next()); }},
        {"save-json", "", "print the save as it stands in memory", PrintSave},
        {"save-set", "MEMBER VALUE...", "write each JSON value into every member of that name in the save file",
         SetInSave},
        {"give", "REWARD...", "grant rewards as the tables write them: Item|1001|50 Arms|101|1", Give},
        {"ad-supply", "MEDIATOR EXCHANGE", "how each network answers: Fills, NoFill or TimesOut", SetAdSupply},
        {"move-clock", "SECONDS", "set the date forward or back, with no time passing", MoveClock},
        {"preference", "KEY VALUE", "set a number or a text among the preferences", SetPreference},
        {"enrol", "COUNT LEVEL", "take in disciples of that level, or of the lobby's cap", Enrol},
        {"experience", "ID|lowest COUNT", "give a disciple, or the one of the lowest level, experience", AddExperience},
        {"kungfu-experience", "ID COUNT", "share kungfu experience among a disciple's kungfu, as a task does",
         AddKungfuExperience},
        {"conquer", "COUNT", "pass every challenge of the first clans", Conquer},
        {"open", "PANEL", "open a panel that takes no arguments", OpenPanel},
    };
}
