// What goes by the family of a facility.
#pragma once

#include "game/model/facility_types.h"

#include <string>

namespace Moxhaven::Game {

constexpr bool IsLivableRoom(FacilityType type) {
    return type >= FacilityType::LivableRoomEast1 && type <= FacilityType::LivableRoomWest4;
}

constexpr bool IsEastRoom(FacilityType type) {
    return type >= FacilityType::LivableRoomEast1 && type <= FacilityType::LivableRoomEast4;
}

constexpr bool IsPracticeField(FacilityType type) {
    return type == FacilityType::PracticeFieldEast || type == FacilityType::PracticeFieldWest;
}

/// The name of the sprite that shows the facility at that level.
std::string FacilityPictureName(FacilityType type, int level);
/// The name of the sprite that letters its title; empty for a facility without one.
std::string FacilityTitleName(FacilityType type);

} // namespace Moxhaven::Game
