#pragma once

#include <filesystem>
#include <string_view>

/// The data folder of a sect that `moxhaven-dev bot` has played for `days` from the morning of 2 March, in `language`
/// (zh or en). Each is made once for each build of the bot and of its packed content, in a process of its own, and
/// kept in the build's sect-saves; tests play on copies of it.
std::filesystem::path BotSect(int days, std::string_view language);
