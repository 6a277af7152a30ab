#pragma once

#include "game/model/game_namespace.h"

#include <string>

/// A counter in the preferences, kept as billions, millions, thousands and units. Each part of an amount lies
/// between -999 and 999.
namespace Moxhaven::Game::MeasureUnitHelper {

/// False, and nothing is stored, when a part would take the counter below 0. The units are added first.
bool AddCount(int BCount, int MCount, int KCount, int normal);
/// In its largest unit: "999.999M".
std::string GetTotalCount();
/// Whether the counter is at least that amount.
bool CompareToTotal(int BCount, int MCount, int KCount, int normal);

} // namespace Moxhaven::Game::MeasureUnitHelper
