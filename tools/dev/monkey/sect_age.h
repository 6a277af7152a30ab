// Sects to set the monkey loose in, made by cheating.
#pragma once

#include "base/enum_names.h"

class Driver;

NAMED_ENUM(SectAge, New, Middle, Late)

/// Plays a booted game to its first screen. A new sect has the tutorial; an older one is built, manned and
/// stocked, unless the save holds one already.
void EnterSect(Driver& driver, SectAge age);
/// Marks every guide as done, as for a player who has been through the tutorial.
void PassTheTutorial();
