#pragma once

#include "game/model/game_namespace.h"

#include <string>

/// Finds forbidden words in what the player types. Entries match literally, and the first listed wins.
namespace Moxhaven::Game::FilterSensitiveWords {

/// Reads the two shipped lists, once.
void Initialize();
/// Adds a list of one's own, an entry a line.
void AddEntries(std::string_view list);
/// Masks every entry found in `text` with stars, and gives the last of them in `SensitiveWords`.
bool IsContainSensitiveWords(std::string& text, std::string& SensitiveWords);

} // namespace Moxhaven::Game::FilterSensitiveWords
