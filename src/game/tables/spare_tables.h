// Tables that the start-up list leaves out. They stay empty unless an A/B switch names one.
#pragma once

#include "framework/data/tables/guide_tables.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

// Holds the cells as they are written; this table adds no index of its own.
struct TDTalk {
    int id = 0, lobbyLevel = 0;
    std::string talkWords;
    FIELDS(id, lobbyLevel, talkWords)
};
// Passing the class itself as the first argument gives each table a base of its own, so static
// data in one base is not shared with another table.
struct TDTalkTable : Table<TDTalkTable, TDTalk, "Talk"> {};

// `type` and `reward` stay plain text here, whereas the main and common tasks parse theirs into
// records.
struct TDDailyTask {
    int taskID = 0, homeLevel = 0;
    std::string taskTitle, taskDescription, type, reward;
    FIELDS(taskID, homeLevel, taskTitle, taskDescription, type, reward)
};
struct TDDailyTaskTable : Table<TDDailyTaskTable, TDDailyTask, "DailyTask"> {};

struct TDAchievement {
    int id = 0, group = 0, rewardGold = 0;
    std::string describe;
    int condition1 = 0, title = 0, condition2 = 0;
    FIELDS(id, group, rewardGold, describe, condition1, title, condition2)
};
struct TDAchievementTable : Table<TDAchievementTable, TDAchievement, "achievement"> {};

struct TDAchievementType {
    int id = 0;
    std::string process;
    FIELDS(id, process)
};
struct TDAchievementTypeTable : Table<TDAchievementTypeTable, TDAchievementType, "achievement_type"> {};

struct TDLanguageJa {
    std::string id, key;
    FIELDS(id, key)
};
// The ids are text, so the key type is given as `std::string`; the tables here with a number for
// an id leave that argument out.
struct TDLanguageJaTable : Table<TDLanguageJaTable, TDLanguageJa, "language_ja", std::string> {};

struct TDWeaponConfig {
    int id = 0;
    std::string name, upgradePreconditions, desc;
    FIELDS(id, name, upgradePreconditions, desc)
};
struct TDWeaponConfigTable : Table<TDWeaponConfigTable, TDWeaponConfig, "WeaponConfig"> {};

// Variants of the tutorial.
struct TDGuideA : TDGuide {};
// An empty derived struct takes over the columns of `TDGuide` and is still a type of its own, so a
// column added to `TDGuide` reaches the variants too.
struct TDGuideB : TDGuide {};
struct TDGuideC : TDGuide {};
struct TDGuideSpeed : TDGuide {};
// `FindGameTable` goes by the class name, "TDGuideATable", and not by the "guide_a" given here. A
// new variant must also be added to `SpareTables`, or that search won't find it.
struct TDGuideATable : Table<TDGuideATable, TDGuideA, "guide_a"> {};
struct TDGuideBTable : Table<TDGuideBTable, TDGuideB, "guide_b"> {};
struct TDGuideCTable : Table<TDGuideCTable, TDGuideC, "guide_c"> {};
struct TDGuideSpeedTable : Table<TDGuideSpeedTable, TDGuideSpeed, "guide_speed"> {};

// The steps follow the same pattern as the guides, with one row type and one table for each
// variant.
struct TDGuideStepA : TDGuideStep {};
struct TDGuideStepB : TDGuideStep {};
struct TDGuideStepC : TDGuideStep {};
struct TDGuideStepSpeed : TDGuideStep {};
struct TDGuideStepATable : Table<TDGuideStepATable, TDGuideStepA, "guide_step_a"> {};
struct TDGuideStepBTable : Table<TDGuideStepBTable, TDGuideStepB, "guide_step_b"> {};
struct TDGuideStepCTable : Table<TDGuideStepCTable, TDGuideStepC, "guide_step_c"> {};
struct TDGuideStepSpeedTable : Table<TDGuideStepSpeedTable, TDGuideStepSpeed, "guide_step_speed"> {};

} // namespace Moxhaven::Game
