// The herb garden and the forge light their tip mark while something could be made.
#pragma once

#include "game/facilities/buildings/facility_controller.h"
#include "game/facilities/workshops/workshop.h"

namespace Moxhaven::Game {

class BaicaohuController : public FacilityController {
public:
    using FacilityController::FacilityController;

private:
    bool CheckSubFunc() override { return Workshop::HerbGarden().CanMakeAnything(); }
};

class ForgeHouseController : public FacilityController {
public:
    using FacilityController::FacilityController;

private:
    bool CheckSubFunc() override { return Workshop::Forge().CanMakeAnything(); }
};

} // namespace Moxhaven::Game
