#pragma once

#include "game/model/character_types.h"

namespace Moxhaven::Game {

/// How the panels show a quality: sprites of the set "panels", and a text for `Tr`.
struct QualityLook {
    static const QualityLook& Of(CharacterQuality quality);

    const char *levelPlate, *frame, *badge;
    const char *recruitStamp, *detailsStamp;
    const char* title;
};

} // namespace Moxhaven::Game
