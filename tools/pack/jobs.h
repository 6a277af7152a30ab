// Running the baking programs, and many jobs at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Pack {

/// Runs a program, with no shell, and returns all that it printed. Throws that when it fails.
std::string RunProgram(const std::vector<std::string>& command);

/// Calls `job(0)` to `job(count - 1)` on every core. One that throws does not stop the others:
/// their messages are thrown together at the end, so that one run shows every mistake.
void InParallel(size_t count, const std::function<void(size_t)>& job);

} // namespace Pack
