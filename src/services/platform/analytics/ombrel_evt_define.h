#pragma once

// Counters for actions that are too frequent to report one by one. They last for the run.

#include "base/enum_names.h"

namespace Brask::OmbrelEvtDefine {

NAMED_ENUM(StageUnlockType, Coins, Gem, AD)

/// A type that is set already keeps its count, unless `cleanCount`.
void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount);
/// True when the count reaches the interval; it then starts again from 0.
bool AddPlayerActionCount(const std::string& type, int count);
int GetActionIntervalFromType(const std::string& type);

} // namespace Brask::OmbrelEvtDefine
