#pragma once

#include "base/enum_names.h"

#include <string>

/// Counters for player actions that are reported only once in so many times. They are not saved.
namespace Brask::OmbrelEvtDefine {

NAMED_ENUM(StageUnlockType, Coins, Gem, AD)

/// Setting a type again keeps its running count, unless `cleanCount`.
void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount);
/// True when the count has reached the interval; it then starts again from 0.
bool AddPlayerActionCount(const std::string& type, int count);
int GetActionIntervalFromType(const std::string& type);

} // namespace Brask::OmbrelEvtDefine
