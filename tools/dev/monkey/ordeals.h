// Long runs of the monkey. Each throws at its first find, and finds the same again for the same options.
#pragma once

#include "dev/driver.h"
#include "dev/monkey/sect_age.h"

/// Plays in sittings, with a restart between them. The save is audited after every action, and the way back to the
/// main menu is tried every so often.
void RunMonkey(Driver::Options options, SectAge age, int actions);

/// Kills the playing process again and again, half of the time in the middle of a write. Every next start must load
/// a sound save that has lost nothing that the last one had, and reach the main menu.
void RunKills(Driver::Options options, SectAge age, int kills);
