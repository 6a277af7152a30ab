#pragma once

#include "base/args.h"
#include "game/tables/chapter_tables.h"
#include "game/tasks/bulletin/sim_game_task.h"

namespace Moxhaven::Game {

/// What a battle is fought for: a task of the bulletin board, or a level of a clan challenge.
struct BattleCause {
    /// Reads the head of a battle panel's arguments: {Task, the task} or {Challenge, the chapter, the level}.
    explicit BattleCause(const Args& args);
    Args ToArgs() const;

    bool IsTask() const { return type == PanelType::Task; }
    /// Opens the screen that the player came from: the main menu, or the clan's map.
    void GoBack() const;

    PanelType type;
    SimGameTaskPtr task;
    const ChapterConfigInfo* chapter = nullptr;
    const LevelConfigInfo* level = nullptr;
};

} // namespace Moxhaven::Game
