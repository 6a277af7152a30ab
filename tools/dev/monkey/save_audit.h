#pragma once

#include <string>

/// Throws, saying why, unless the loaded save is one that fair play could have led to: no stock below nothing, no
/// facility past its top level, no seat held by a stranger and no disciple in two of them, and preferences that say
/// what the save says was given.
void AuditSave();

/// Names a disciple who is busy with something that ends by itself; empty when there is none.
std::string StillAtWork();
