// Short cuts to the facilities, for scripts and tests.
#pragma once

#include "game/model/facility_types.h"

#include <string_view>

class Driver;

/// Builds it if need be and upgrades it, for nothing, by the events that its panels send.
void RaiseFacilityTo(Moxhaven::Game::FacilityType type, int level);
/// Moves the camera to the facility of that name, and taps it.
void VisitFacility(Driver& driver, std::string_view name);
