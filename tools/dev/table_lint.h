// The checks of the game's tables: that they parse, that all they name exists, and that no price is out of reach.
#pragma once

class Lint;

void CheckTables(Lint& lint);
