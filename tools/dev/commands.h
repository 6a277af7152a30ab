#pragma once

#include "dev/driver.h"
#include "dev/script.h"

/// One word of the language of play scripts. It throws to fail its line.
struct Command {
    std::string name, arguments, help;
    void (*run)(Driver& driver, CommandWords& words);
};

/// What a player can do and see.
std::vector<Command> PlayerCommands();
/// What reaches inside the game, to set a test up or to look at its state.
std::vector<Command> GameCommands();
