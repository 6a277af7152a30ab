// Commands and panels that the shipped tutorial does not use. Whoever wants one in a guide row registers the command
// with `GuideMgr` and its panel with `UIDataTable`.
#pragma once

namespace Moxhaven::Game {

void RegisterOptionalGuideComponents();

} // namespace Moxhaven::Game
